/*
 * Drives ConfirmDiscard with a fake prompt and a save callback, one table row per case. It asks
 * exactly once, with a fixed question, and only when the document is modified. No continues
 * without saving, Cancel stops, and Yes runs the callback once and continues only if the callback
 * reports success. On success the callback clears Modified, as a real save would.
 */
#include "core/app/confirm_discard.h"

#include <gtest/gtest.h>

#include "tests/support/fake_prompt.h"

namespace korvel {
namespace {

TEST(ConfirmDiscard, AsksOnlyWhenModifiedAndFollowsTheAnswer) {
  struct Case {
    bool modified;
    std::optional<PromptAnswer> answer;
    bool saveSucceeds;
    bool expected;
    int saves;
  };
  const Case cases[] = {
      {false, std::nullopt, true, true, 0},       // nothing to lose: no question
      {true, PromptAnswer::No, true, true, 0},    // drop the changes
      {true, PromptAnswer::Cancel, true, false, 0},
      {true, PromptAnswer::Yes, true, true, 1},   // saved, then go on
      {true, PromptAnswer::Yes, false, false, 1}, // Save As cancelled or failed: keep the document
  };
  for (const Case& c : cases) {
    Document doc;
    doc.Modified = c.modified;
    test::FakePrompt prompt;
    if (c.answer) prompt.answers.push_back(*c.answer);
    int saves = 0;
    const bool result = ConfirmDiscard(doc, prompt, [&] {
      ++saves;
      if (c.saveSucceeds) doc.Modified = false;
      return c.saveSucceeds;
    });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(prompt.asked.size(), c.modified ? 1u : 0u);
    if (c.modified) EXPECT_EQ(prompt.asked[0], "Quorin: File is unsaved.  Do you wish to save?");
  }
}

}  // namespace
}  // namespace korvel

/*
 * Each dialog method pops the front of its own queue and gives the empty answer once that queue
 * runs out, so a test queues exactly the answers it expects to be asked for. Questions, messages,
 * errors and file dialog titles are appended to public vectors for the test to inspect afterwards.
 * Text and colour requests are answered but not recorded.
 */
#pragma once
// A Prompt that answers from scripted queues and records every question.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/app/prompt.h"

namespace korvel::test {

class FakePrompt : public Prompt {
 public:
  std::deque<PromptAnswer> answers;                   // AskYesNoCancel; Cancel when empty
  std::deque<std::optional<std::string>> fileNames;   // Open/SaveFileName; cancelled when empty
  std::deque<std::optional<std::string>> texts;       // InputText; cancelled when empty
  std::deque<std::optional<TColor>> colors;           // PickColor; cancelled when empty
  // asked holds "caption: text". fileTitles gets the title of both open and save dialogs, in call
  // order.
  std::vector<std::string> asked, messages, errors, fileTitles;

  PromptAnswer AskYesNoCancel(const std::string& text, const std::string& caption) override {
    asked.push_back(caption + ": " + text);
    return Pop(answers, PromptAnswer::Cancel);
  }
  void Message(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::optional<std::string> OpenFileName(const std::string& title, const std::string&) override {
    fileTitles.push_back(title);
    return Pop(fileNames, std::optional<std::string>{});
  }
  std::optional<std::string> SaveFileName(const std::string& title, const std::string&, const std::string&) override {
    fileTitles.push_back(title);
    return Pop(fileNames, std::optional<std::string>{});
  }
  std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&) override {
    return Pop(texts, std::optional<std::string>{});
  }
  std::optional<TColor> PickColor(TColor) override { return Pop(colors, std::optional<TColor>{}); }

 private:
  // Copies the front and removes it. An empty queue yields fallback and is left unchanged.
  template <class T>
  static T Pop(std::deque<T>& q, T fallback) {
    if (q.empty()) return fallback;
    T v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace korvel::test

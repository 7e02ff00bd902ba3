#pragma once
// Command handlers run through this: an error ends the command, shows its
// message in the error box, and the program goes on.
#include <exception>
#include <new>
#include <utility>

#include "core/app/prompt.h"

namespace korvel {

template <class F>
bool RunGuarded(Prompt& prompt, F&& handler) {
  try {
    std::forward<F>(handler)();
    return true;
  } catch (const std::bad_alloc&) {
    prompt.ShowError("There is not enough memory for this command.");
  } catch (const std::exception& e) {
    prompt.ShowError(e.what());
  }
  return false;
}

}  // namespace korvel

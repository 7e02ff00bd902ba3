/*
 * Keeps one file-local renderer pointer; setting it replaces, never deletes, the previous one.
 */
#include "core/platform/text_renderer.h"

namespace korvel {

namespace {
TextRenderer* g_renderer = nullptr;
}

void SetTextRenderer(TextRenderer* renderer) { g_renderer = renderer; }
TextRenderer* CurrentTextRenderer() { return g_renderer; }

}  // namespace korvel

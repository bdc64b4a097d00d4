/*
 * Forwards a text to the referenced label, and drops it when the reference yields null.
 */
#include "foundation/text_handler.h"

namespace foundation {

void TextHandler::SetText(std::string text) {
    if (platform::Text* label = textPro.Get()) label->SetText(std::move(text));
}

}  // namespace foundation

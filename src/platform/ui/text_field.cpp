/*
 * Edits a line of text for whichever field owns the one shared `Keyboard`. A click takes
 * ownership, `onUpdate` applies each frame's erasing and typing through `setText`, and `show`
 * copies the result to the label and places the caret.
 */
#include "platform/ui/text_field.h"

#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/ui/builder.h"

namespace {

constexpr float blinkSeconds = 1;
constexpr float caretWidth = 3;

/// There is one keyboard.
struct Keyboard {
    Ref<TextField> owner;
};

bool isControl(char32_t character)
{
    // Line breaks and tabs fall in these ranges, so pasted or assigned text stays on one line.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

void TextField::setText(std::string_view newText)
{
    // Decoded first, so that the limit counts characters and the cut cannot split one.
    std::u32string characters = text::decode(newText);
    std::erase_if(characters, isControl);
    if (characterLimit > 0 && countOf(characters) > characterLimit)
        characters.resize(characterLimit);
    text_ = text::encode(characters);
    show();
}

bool TextField::isEditing() const
{
    return immortal<Keyboard>().owner == this;
}

void TextField::beginEditing()
{
    if (!isInteractable())
        return;
    immortal<Keyboard>().owner = this;
    editingSince_ = clocks::frame();
    input::setTextEntry(true);
}

void TextField::endEditing()
{
    // A field that does not own the keyboard, such as one being disabled, must not close it for
    // the field that does.
    if (!isEditing())
        return;
    immortal<Keyboard>().owner = {};
    input::setTextEntry(false);
}

void TextField::onClick(const PointerEvent& /*event*/)
{
    beginEditing();
}

void TextField::onUpdate()
{
    // The touch or key that opened the field is not meant for it.
    if (!isEditing() || clocks::frame() == editingSince_)
        return;
    const int kept = text::length(text_) - input::erasePresses();
    // Erasing comes before typing: "abc" with two erases and a typed "x" becomes "ax". More erases
    // than characters leave nothing to keep.
    setText(text::left(text_, std::max(kept, 0)).append(input::typedText()));
    if (input::submitPressed() || input::backPressed() || wasTouchedOutside() || !isInteractable())
        endEditing();
    // Raised after the editing has ended, so a handler that begins it again is not undone.
    if (input::submitPressed())
        submitted.raise();
}

void TextField::onLateUpdate()
{
    Control::onLateUpdate();
    show();
}

void TextField::onDisable()
{
    Control::onDisable();
    endEditing();
}

bool TextField::wasTouchedOutside() const
{
    return std::ranges::any_of(input::touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !rect()->containsScreenPoint(touch.position);
    });
}

void TextField::show()
{
    if (placeholder)
        placeholder->setEnabled(text_.empty());
    if (!label)
        return;
    label->text = text_;
    label->richText = false;
    label->wrap = false;
    label->bestFit = {label->fontSize / 3, label->fontSize};
    showCaret();
}

void TextField::showCaret()
{
    // Lit for the first half of each second of real time.
    const bool lit = isEditing() && repeat(clocks::realNow(), blinkSeconds) < blinkSeconds / 2;
    if (caret_)
        caret_->object()->setActive(lit);
    if (!lit)
        return;
    if (!caret_)
        caret_ = ui::image(label, "Caret").untouchable().pivot(ui::bottomLeft);
    const Rect line = label->textBounds();
    ui::edit(caret_)
        .anchor(label->rect()->pivot)
        .at(line.max().x, line.y)
        .size(caretWidth, line.height)
        .color(label->color);
}

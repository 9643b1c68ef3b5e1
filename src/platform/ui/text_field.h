#pragma once

#include "platform/ui/control.h"
#include "platform/ui/label.h"

/// One line that the player types. A tap begins the editing; the submit key, the back key or a
/// touch elsewhere ends it. Typing and erasing happen at the end of the text.
class TextField : public Control, public ClickHandler {
public:
    int characterLimit = 0;    ///< 0: none.
    Ref<Label> label;          ///< Shows the text, never as markup, shrinking it to fit.
    Ref<Graphic> placeholder;  ///< Optional: shown while the text is empty.

    Event<> submitted;

    const std::string& text() const { return text_; }
    /// Drops control characters, and whatever is past the limit.
    void setText(std::string_view text);

    bool isEditing() const;
    /// Opens the keyboard, taking it from any other field.
    void beginEditing();
    void endEditing();

    void onClick(const PointerEvent& event) override;

private:
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    bool wasTouchedOutside() const;
    void show();
    void showCaret();

    std::string text_;
    Ref<UiRect> caret_;
    int editingSince_ = 0;  ///< A frame number.
};

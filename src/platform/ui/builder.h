/// The screen builder. Including this header brings in the whole interface toolkit.
///
///     const auto screen = ui::overlay("Pause", 900, {1920, 1080}, 1).touchable();
///     ui::image(screen, "Veil", {0, 0, 0, 0.8f}).stretch();
///     title = ui::label(screen, "Title", "PAUSED").font(Font::pixel(), 48).pin(ui::top)
///                 .at(0, -40).size(600, 80).shadow({4, -4});
///     const auto resume = ui::button(screen, "Resume", ember).size(420, 96).onClick([this] {...});
///     ui::label(resume, "Text", "RESUME").fontSize(30).stretch(8, 4).bestFit(12);
///
/// Each call acts at once. A new rectangle is 100 by 100, in the middle of its parent.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/column_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"

#include <concepts>

namespace ui {

/// A chain of settings for one object. It converts to a `Ref` of the object, and of any component
/// on it: `Ref<Image> back = ui::button(...)`. `->` reaches the component that was asked for.
///
/// A setting is for the object's component that has such a thing: `color` for its graphic, `bold`
/// for its label. One that no component has is a mistake, and throws.
template <class Made>
class Builder {
public:
    explicit Builder(Ref<Made> made) : made_(made) {}

    Ref<Made> ref() const { return made_; }
    Made* operator->() const { return &*made_; }
    Ref<Object> object() const { return made_->object(); }
    Ref<UiRect> rect() const { return object()->template getOrAdd<UiRect>(); }
    operator Ref<Object>() const { return object(); }

    template <std::derived_from<Component> T>
    operator Ref<T>() const
    {
        if constexpr (std::derived_from<Made, T>)
            return made_;
        else
            return part<T>();
    }

    /// Both anchors at one point of the parent.
    Builder anchor(Vec2 point) const { return anchors(point, point); }
    Builder anchor(float x, float y) const { return anchor({x, y}); }

    /// The anchors alone: `size` then says how much larger than their span it is.
    Builder anchors(Vec2 min, Vec2 max) const
    {
        return set(&UiRect::anchorMin, min).set(&UiRect::anchorMax, max);
    }

    Builder pivot(Vec2 point) const { return set(&UiRect::pivot, point); }
    /// Anchors and pivot at the same point, so that `at` measures from corner to corner.
    Builder pin(Vec2 point) const { return anchor(point).pivot(point); }
    Builder at(Vec2 position) const { return set(&UiRect::anchoredPosition, position); }
    Builder at(float x, float y) const { return at({x, y}); }
    Builder size(Vec2 size) const { return set(&UiRect::sizeDelta, size); }
    Builder size(float width, float height) const { return size({width, height}); }

    /// The corners, from the anchors. Set the pivot first.
    Builder offsets(Vec2 min, Vec2 max) const
    {
        rect()->setOffsets(min, max);
        return *this;
    }

    /// Exactly this part of the parent, in fractions of it.
    Builder span(Vec2 min, Vec2 max) const { return anchors(min, max).at(0, 0).size(0, 0); }

    /// All of the parent, less a margin at each side.
    Builder stretch(float marginX, float marginY) const
    {
        rect()->stretch({marginX, marginY});
        return *this;
    }

    Builder stretch(float margin = 0) const { return stretch(margin, margin); }

    /// From the parent's top left corner, with y running *down*.
    Builder box(float x, float y, float width, float height) const
    {
        return pin(topLeft).at(x, -y).size(width, height);
    }

    Builder angle(float degrees) const
    {
        rect()->setAngle(degrees);
        return *this;
    }

    Builder scale(float scale) const
    {
        rect()->setScale(scale);
        return *this;
    }

    Builder active(bool active) const
    {
        object()->setActive(active);
        return *this;
    }

    Builder hidden() const { return active(false); }

    /// Drawn before its siblings.
    Builder behind() const
    {
        object()->moveToFirstSibling();
        return *this;
    }

    Builder clipChildren() const { return with<UiClip>(); }

    /// Gives it a `UiGroup`.
    Builder group(float alpha = 1, bool blocksTouches = true) const
    {
        return with<UiGroup>()
            .set(&UiGroup::alpha, alpha)
            .set(&UiGroup::blocksTouches, blocksTouches);
    }

    /// Within a column.
    Builder minHeight(float height) const
    {
        return with<ColumnItem>().set(&ColumnItem::minHeight, height);
    }

    /// Whether a canvas or a graphic takes touches.
    Builder touchable(bool touchable = true) const
    {
        if constexpr (std::same_as<Made, Canvas>)
            return set(&Canvas::touchable, touchable);
        else
            return set(&Graphic::touchable, touchable);
    }

    Builder untouchable() const { return touchable(false); }
    Builder color(Color color) const { return set(&Graphic::color, color); }

    Builder shadow(Vec2 offset = {1, -1}, Color color = {0, 0, 0, 0.5f}) const
    {
        return set(&Graphic::shadow, Graphic::Edge{color, offset});
    }

    Builder outline(Vec2 offset = {1, -1}, Color color = {0, 0, 0, 0.5f}) const
    {
        return set(&Graphic::outline, Graphic::Edge{color, offset});
    }

    Builder sprite(Shared<Sprite> sprite) const { return set(&Image::sprite, std::move(sprite)); }
    Builder keepAspect() const { return set(&Image::keepAspect, true); }

    Builder sliced(float pixelsPerUnitMultiplier = 1) const
    {
        return set(&Image::mode, Image::Mode::Sliced)
            .set(&Image::pixelsPerUnitMultiplier, pixelsPerUnitMultiplier);
    }

    Builder filled(float amount, Image::Mode mode = Image::Mode::FillHorizontal) const
    {
        return set(&Image::mode, mode).set(&Image::fillAmount, amount);
    }

    Builder text(std::string_view text) const { return set(&Label::text, text); }
    Builder font(Shared<Font> font) const { return style(&Label::font, std::move(font)); }
    Builder font(Shared<Font> face, int size) const { return font(std::move(face)).fontSize(size); }
    Builder fontSize(int size) const { return style(&Label::fontSize, size); }
    Builder bold(bool bold = true) const { return style(&Label::bold, bold); }
    Builder italic(bool italic = true) const { return style(&Label::italic, italic); }
    Builder align(Vec2 point) const { return style(&Label::alignment, point); }
    Builder lineSpacing(float factor) const { return style(&Label::lineSpacing, factor); }
    Builder noWrap() const { return style(&Label::wrap, false); }
    Builder truncate() const { return style(&Label::truncate, true); }
    Builder inset(float room) const { return style(&Label::inset, room); }
    Builder noMarkup() const { return style(&Label::richText, false); }

    Builder bestFit(int minSize, int maxSize) const
    {
        return style(&Label::bestFit, TextStyle::BestFit{minSize, maxSize});
    }

    /// Up to the font size, so set that first.
    Builder bestFit(int minSize) const { return bestFit(minSize, part<Label>()->fontSize); }

    /// Makes any object a button. The action lasts as long as the button does; if what it captures
    /// may go sooner, name that as its owner.
    Builder onClick(std::function<void()> action) const
    {
        return onClick(object(), std::move(action));
    }

    Builder onClick(Ref<const Entity> owner, std::function<void()> action) const
    {
        if (const Ref<Graphic> graphic = object()->template get<Graphic>())
            graphic->touchable = true;
        object()->template getOrAdd<Button>()->clicked.subscribe(owner, std::move(action));
        return *this;
    }

    Builder interactable(bool interactable) const
    {
        return set(&Control::interactable, interactable);
    }

    Builder tints(Control::Tints tints) const { return set(&Control::tints, tints); }
    Builder noTints() const { return set(&Control::showsTints, false); }

    /// Of a slider; it raises nothing.
    Builder value(float value) const
    {
        part<Slider>()->setValueSilently(value);
        return *this;
    }

    Builder onChange(std::function<void(float)> action) const
    {
        part<Slider>()->changed.subscribe(object(), std::move(action));
        return *this;
    }

    /// Adds a component, unless the object has one.
    template <class T>
    Builder with() const
    {
        object()->template getOrAdd<T>();
        return *this;
    }

    /// Any field of any of the object's components: `.set(&ScrollView::elastic, false)`.
    template <class T, class Field>
    Builder set(Field T::* field, auto&& value) const
    {
        (*part<T>()).*field = std::forward<decltype(value)>(value);
        return *this;
    }

private:
    template <class T>
    Ref<T> part() const
    {
        return object()->template get<T>();
    }

    template <class Field>
    Builder style(Field TextStyle::* field, Field value) const
    {
        (*part<Label>()).*field = std::move(value);
        return *this;
    }

    Ref<Made> made_;
};

/// Whatever stands for an object: the object, one of its components, or its builder.
struct Parent {
    Parent() = default;
    Parent(Ref<Object> object) : object(object) {}
    Parent(const Component* component) : object(component->object()) {}

    template <std::derived_from<Component> T>
    Parent(Ref<T> component) : object(component->object())
    {
    }

    template <class Made>
    Parent(const Builder<Made>& builder) : object(builder.object())
    {
    }

    Ref<Object> object;
};

/// A canvas that scales with the screen (see `Canvas`). Add `.touchable()` if it has controls.
Builder<Canvas> overlay(std::string name, int sortOrder, Vec2 referenceSize = {1920, 1080},
                        float match = 0.5f, Parent parent = {});

/// A bare rectangle, to hold others.
Builder<UiRect> node(Parent parent, std::string name);
/// Goes on with an object that exists, giving it a rectangle if it has none.
Builder<UiRect> edit(Parent existing);

Builder<Image> image(Parent parent, std::string name, Color color = colors::white);

/// A template only so that a braced colour such as `{0, 0, 0}` is never taken for a sprite.
Builder<Image> image(Parent parent, std::string name, std::same_as<Shared<Sprite>> auto sprite,
                     Color color = colors::white)
{
    return image(parent, std::move(name), color).sprite(std::move(sprite));
}

Builder<TextureImage> textureImage(Parent parent, std::string name, Shared<Texture> texture = {});

/// White, centred, wrapping, running over at the top and bottom, and untouchable.
Builder<Label> label(Parent parent, std::string name, std::string_view text = {});

/// An image that is a button. Its caption is a label of your own, stretched over it.
Builder<Button> button(Parent parent, std::string name, Color color = colors::white);

struct SliderLook {
    Color track{0.25f, 0.29f, 0.35f};
    Color fill{1, 0.57f, 0.2f};
    Color handle{1, 0.57f, 0.2f};
    float trackHeight = 8;
    Vec2 margin{15, 2};  ///< From the slider's edges to the area that the handle travels.
    float handleWidth = 24;
};

/// A clear image that takes the touches, with "Track/Fill" and "HandleArea/Handle" below it.
Builder<Slider> slider(Parent parent, std::string name, float minValue, float maxValue,
                       const SliderLook& look = {});

/// An image that clips and scrolls its `content`: an empty child along its top edge, as wide as it
/// and pivoted at the top. Put the rows in that.
Builder<ScrollView> scrollView(Parent parent, std::string name, Color color,
                               std::string contentName, float contentHeight);

/// An image with the left-aligned labels "Text" and "Placeholder", `margin` from its sides. Style
/// them through `ui::edit(field->label)`.
Builder<TextField> textField(Parent parent, std::string name, Color color,
                             std::string_view placeholder, float margin = 20);

Builder<ColumnLayout> column(Parent parent, std::string name, float spacing);

}  // namespace ui

/*
 * Assembles widgets out of objects and components. Each new widget starts as a `node`, an object
 * on the interface layer with a rectangle; `addTo` then puts further components on that same
 * object. Composite widgets also make child nodes and store references to them in their main
 * component. The returned builder lets the caller go on styling the result.
 */
#include "platform/ui/builder.h"

namespace ui {
namespace {

// The parent must stand for an object here, as it is dereferenced; `node`, in contrast, passes
// even an empty parent on to `Object::create`.
template <class T>
Builder<T> addTo(Parent existing)
{
    return Builder<T>(existing.object->add<T>());
}

}  // namespace

Builder<Canvas> overlay(std::string name, int sortOrder, Vec2 referenceSize, float match,
                        Parent parent)
{
    return addTo<Canvas>(node(parent, std::move(name)))
        .set(&Canvas::sortOrder, sortOrder)
        .set(&Canvas::referenceSize, referenceSize)
        .set(&Canvas::match, match);
}

Builder<UiRect> node(Parent parent, std::string name)
{
    const Ref<Object> object = Object::create(std::move(name), parent.object);
    object->setLayer(layers::ui);
    return addTo<UiRect>(object);
}

Builder<UiRect> edit(Parent existing)
{
    return Builder<UiRect>(existing.object->getOrAdd<UiRect>());
}

Builder<Image> image(Parent parent, std::string name, Color color)
{
    return addTo<Image>(node(parent, std::move(name))).color(color);
}

Builder<TextureImage> textureImage(Parent parent, std::string name, Shared<Texture> texture)
{
    return addTo<TextureImage>(node(parent, std::move(name)))
        .set(&TextureImage::texture, std::move(texture));
}

Builder<Label> label(Parent parent, std::string name, std::string_view text)
{
    return addTo<Label>(node(parent, std::move(name))).text(text);
}

Builder<Button> button(Parent parent, std::string name, Color color)
{
    const auto back = image(parent, std::move(name), color);
    return addTo<Button>(back).set(&Control::target, back.ref());
}

Builder<Slider> slider(Parent parent, std::string name, float minValue, float maxValue,
                       const SliderLook& look)
{
    const auto made = addTo<Slider>(image(parent, std::move(name), colors::clear));
    // The anchors span the slider's full width, so the width given is a difference: with a margin
    // of 15 the track is 30 narrower than the slider. Its height is `trackHeight` itself.
    const auto track = image(made, "Track", look.track)
                           .anchors(left, right)
                           .size(-2 * look.margin.x, look.trackHeight);
    const auto handleArea = node(made, "HandleArea").stretch(look.margin.x, look.margin.y);
    const auto handle = image(handleArea, "Handle", look.handle).size(look.handleWidth, 0);
    made->fill = image(track, "Fill", look.fill).stretch();
    made->handle = handle;
    made->target = handle;
    made->minValue = minValue;
    made->maxValue = maxValue;
    // Set last, once the slider has its range, fill and handle.
    return made.value(minValue);
}

Builder<ScrollView> scrollView(Parent parent, std::string name, Color color,
                               std::string contentName, float contentHeight)
{
    const auto made = addTo<ScrollView>(image(parent, std::move(name), color).clipChildren());
    // Between two anchors at the same height only the width is relative: 0 adds nothing to the
    // view's width, while `contentHeight` is the full height.
    made->content = node(made, std::move(contentName))
                        .anchors(topLeft, topRight)
                        .pivot(top)
                        .size(0, contentHeight);
    return made;
}

Builder<TextField> textField(Parent parent, std::string name, Color color,
                             std::string_view placeholder, float margin)
{
    const auto made = addTo<TextField>(image(parent, std::move(name), color));
    // Both labels get the same margins and alignment, so that the two texts start at the same
    // point.
    made->placeholder = label(made, "Placeholder", placeholder)
                            .stretch(margin, 0)
                            .align(left)
                            .color(Color::grey(0.55f));
    made->label = label(made, "Text").stretch(margin, 0).align(left);
    return made;
}

Builder<ColumnLayout> column(Parent parent, std::string name, float spacing)
{
    return addTo<ColumnLayout>(node(parent, std::move(name))).set(&ColumnLayout::spacing, spacing);
}

}  // namespace ui

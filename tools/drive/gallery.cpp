/*
 * Photographs registered models, animation clips, sprites and textures, and writes them out as
 * contact sheets. makeGallery() moves the game to the studio scene, then a Gallery turns the
 * requested subject into kinds of asset and path prefixes, picks the matching resource paths and
 * builds a strip for each asset. Finished strips go through writeSheets(), which collects the
 * paths of the files. A model's clips are written as soon as the model has been shown, so their
 * sheets come before the model sheet in the result.
 */
#include "tools/drive/gallery.h"

#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"
#include "tools/drive/arguments.h"
#include "tools/drive/contact_sheet.h"
#include "tools/drive/driver.h"
#include "tools/drive/studio.h"

namespace {

using Path = std::filesystem::path;

// What a request selects: the kinds of asset to show, and the paths to take among them.
struct Subject {
    std::string name;
    bool models = false;  ///< Templates and bare meshes.
    bool sprites = false;
    bool textures = false;
    /// With none, it has all that no other subject of its kind names.
    std::vector<std::string> prefixes;
};

const Subject subjects[] = {
    {.name = "creatures", .models = true, .prefixes = {"Creatures/"}},
    {.name = "weapons", .models = true, .prefixes = {"Weapons/"}},
    {.name = "props", .models = true},
    {.name = "icons", .sprites = true},
    {.name = "textures", .textures = true},
};

struct View {
    float yaw;
    float pitch;
};

/// Three-quarter, front, side and back.
constexpr View modelViews[] = {{35, 18}, {0, 4}, {90, 4}, {200, 18}};
constexpr View clipView{55, 8};
constexpr int framesPerClip = 8;

constexpr int smallCell = 200;
constexpr int largeCell = 400;
/// Up to this many fill one page of large cells.
constexpr size_t fewModels = 3;
// Four single pictures fit across a page of large cells, 8 + 4 * 408 = 1640, and three rows fit
// down it, 8 + 3 * 428 = 1292.
constexpr size_t fewPictures = 12;

Subject subjectNamed(const std::string& name)
{
    const auto known = std::ranges::find(subjects, name, &Subject::name);
    if (known != std::end(subjects))
        return *known;
    // A name that is not in the table becomes a path prefix for every kind of asset. The table is
    // matched by exact case and prefixes are not, so "Creatures" misses the row "creatures" but
    // still finds the paths under "Creatures/".
    return {.name = name, .models = true, .sprites = true, .textures = true, .prefixes = {name}};
}

bool names(const Subject& subject, std::string_view path)
{
    return std::ranges::any_of(subject.prefixes, [&](const std::string& prefix) {
        return text::toLower(path).starts_with(text::toLower(prefix));
    });
}

bool includes(const Subject& subject, std::string_view path)
{
    if (!subject.prefixes.empty())
        return names(subject, path);
    // A subject without prefixes takes the leftovers: for props, "Weapons/Axe" is out because
    // weapons names it, and "Trees/Oak" stays. The subject meets itself in this search, which is
    // harmless, as it names nothing. No subject without models has prefixes, so icons and textures
    // take all of their kind.
    return std::ranges::none_of(subjects, [&](const Subject& other) {
        return other.models == subject.models && names(other, path);
    });
}

std::string fileStem(std::string name)
{
    std::ranges::replace_if(name, [](char c) { return c == '/' || c == ' '; }, '_');
    // Drops what a closing slash leaves behind: "Creatures/Big Wolf/" becomes
    // "Creatures_Big_Wolf". A name of nothing but separators becomes empty, as npos + 1 is 0.
    name.erase(name.find_last_not_of('_') + 1);
    return name;
}

Strip modelStrip(const Sitting& sitting, const Bounds& bounds, std::string_view path, int cellSize)
{
    const Vec3 size = bounds.size();
    Strip strip{fmt::format("{}    {} triangles    {:.2f} x {:.2f} x {:.2f} m", path,
                            sitting.triangleCount(), size.x, size.y, size.z)};
    for (const View& view : modelViews)
        strip.pictures.push_back(sitting.photograph(bounds, view.yaw, view.pitch, cellSize));
    return strip;
}

/// One camera position serves the whole clip, so that motion shows as motion.
Strip clipStrip(Ref<Object> original, const AnimationClip& clip)
{
    const Sitting sitting(original);
    // The clip is sampled onto the object that carries the Animator, which may sit below the
    // model's root. writeClips() has already made sure that there is one.
    Object& figure = *sitting.model()->getInChildren<Animator>()->object();
    // A loop's end is its beginning again, so its last picture stops one interval short, while a
    // clip that plays once shows its final pose. For 1.4 seconds, a loop steps by 0.175 and ends
    // at 1.225, and the other steps by 0.2 and ends at 1.4.
    const float interval = clip.length / (clip.loops ? framesPerClip : framesPerClip - 1);

    // The first pass only measures, because the camera can't be placed until the reach of all the
    // poses is known. The second pass poses the figure again and takes the pictures.
    Bounds reach = sitting.bounds().value();
    for (int frame = 0; frame < framesPerClip; ++frame) {
        clip.sampleOnto(figure, interval * frame);
        reach.include(sitting.bounds().value());
    }
    Strip strip{fmt::format("{}: {}    {:.2f} s", original->name, clip.name, clip.length)};
    for (int frame = 0; frame < framesPerClip; ++frame) {
        clip.sampleOnto(figure, interval * frame);
        strip.pictures.push_back(
            sitting.photograph(reach, clipView.yaw, clipView.pitch, smallCell));
    }
    return strip;
}

Strip pictureStrip(std::string_view path, const Texture& texture, Rect area)
{
    const Int2 corner = area.min();
    const Int2 size = area.size();
    // Copies the area into a texture of its own, so that a sprite shows without its neighbours in
    // a shared texture.
    const Shared<Texture> picture = Texture::paint(
        size.x, size.y, [&](int x, int y) { return texture.pixel(corner.x + x, corner.y + y); });
    // Set on the copy, so the registered texture keeps its own filter. Enlarged pixels stay sharp.
    picture->filter = Filter::Point;
    return {fmt::format("{} {}x{}", path, size.x, size.y), {picture}};
}

class Gallery {
public:
    explicit Gallery(const GalleryRequest& request)
        : request_(request), subject_(subjectNamed(request.subject))
    {
    }

    std::vector<Path> write()
    {
        writeModels();
        writePictures();
        return files_;
    }

private:
    template <class Asset>
    std::vector<std::string> chosen(bool wanted) const
    {
        std::vector<std::string> paths = resources::paths<Asset>();
        // A kind that the subject does not want yields an empty list, so the callers need no check
        // of their own.
        std::erase_if(paths, [&](const std::string& path) {
            return !wanted || !includes(subject_, path) ||
                   !text::containsIgnoreCase(path, request_.filter);
        });
        return paths;
    }

    void writeModels()
    {
        const std::vector<std::string> templates = chosen<Object>(subject_.models);
        const std::vector<std::string> meshes = chosen<Mesh>(subject_.models);
        // Counted after the filter, so a narrow filter is what earns large cells. Four views at
        // 400 make a strip 1608 wide, one to a row, and three such rows take 1292 of the page's
        // 1320.
        const int cellSize = templates.size() + meshes.size() <= fewModels ? largeCell : smallCell;

        std::vector<Strip> strips;
        // Tells whether there was anything to see. A template without bounds gets no strip, and
        // its clips are skipped, since clipStrip() needs bounds.
        const auto show = [&](Ref<Object> original, const std::string& path) {
            const Sitting sitting(original);
            const std::optional<Bounds> bounds = sitting.bounds();
            if (bounds)
                strips.push_back(modelStrip(sitting, *bounds, path, cellSize));
            return bounds.has_value();
        };
        for (const std::string& path : templates) {
            if (show(resources::loadTemplate(path), path))
                writeClips(path);
        }
        for (const std::string& path : meshes) {
            // A bare mesh needs an object to be photographed on. The holder can go right after
            // show(), because the strip keeps finished pictures and not the model.
            const Ref<Object> holder = Object::createTemplate(path);
            createModel(resources::load<Mesh>(path), path, holder, Material::lit());
            show(holder, path);
            destroyNow(holder);
        }
        writeSheets(strips, cellSize, subject_.name);
    }

    void writeClips(const std::string& path)
    {
        const Ref<Object> original = resources::loadTemplate(path);
        const Ref<Animator> animator = original->getInChildren<Animator>();
        if (!animator || !animator->graph())
            return;
        std::vector<Strip> strips;
        for (const Shared<AnimationClip>& clip : animator->graph()->clips())
            strips.push_back(clipStrip(original, *clip));
        // The prefix keeps this sheet apart from the model sheet when the subject is the model's
        // own path.
        writeSheets(strips, smallCell, "clips-" + path);
    }

    void writePictures()
    {
        std::vector<Strip> strips;
        for (const std::string& path : chosen<Sprite>(subject_.sprites)) {
            const Shared<Sprite> sprite = resources::load<Sprite>(path);
            strips.push_back(pictureStrip(path, *sprite->texture, sprite->area));
        }
        for (const std::string& path : chosen<Texture>(subject_.textures)) {
            const Shared<Texture> texture = resources::load<Texture>(path);
            strips.push_back(pictureStrip(path, *texture, Rect::between({}, texture->size())));
        }
        // A subject that covers models and pictures would otherwise use one file name for both,
        // and this sheet would replace the model sheet.
        writeSheets(strips, strips.size() <= fewPictures ? largeCell : smallCell,
                    (subject_.models ? "pictures-" : "") + subject_.name);
    }

    void writeSheets(std::span<const Strip> strips, int cellSize, const std::string& name)
    {
        // Without strips there are no pages and no files, which is how makeGallery() learns that
        // nothing matched.
        for (const Path& file :
             writeContactSheets(strips, cellSize, request_.folder / fileStem(name)))
            files_.push_back(file);
    }

    GalleryRequest request_;
    Subject subject_;
    std::vector<Path> files_;
};

}  // namespace

std::vector<Path> makeGallery(Driver& driver, const GalleryRequest& request)
{
    // The scene stays registered, so a second gallery in the same process must not add it again.
    if (!scenes::exists("Studio"))
        scenes::add("Studio", buildStudio);
    // Loads through the script command, so an error logged on the way fails the gallery before any
    // picture is taken.
    driver.run("load Studio");

    std::vector<Path> files = Gallery(request).write();
    if (files.empty())
        failCommand("nothing that can be shown is registered there");
    return files;
}

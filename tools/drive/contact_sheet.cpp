/*
 * Places strips in rows on pages, draws each page as a UI overlay on a screen resized to fit it,
 * and saves a screenshot of that as a PNG. All pages are laid out before the first is drawn,
 * because their count decides whether file names carry a number. The laid-out pages only point at
 * the caller's strips, so those must stay alive and unmoved until the last page is written.
 */
#include "tools/drive/contact_sheet.h"

#include "platform/host/screen.h"
#include "platform/render/render.h"
#include "platform/ui/builder.h"
#include "tools/drive/arguments.h"

namespace {

constexpr Int2 largestPage{1680, 1320};
constexpr int gap = 8;
constexpr int captionHeight = 20;
constexpr Color paper{0.07f, 0.07f, 0.09f};
/// Both dark and light pixels show against it.
constexpr Color cellColor{0.27f, 0.29f, 0.33f};

struct PlacedStrip {
    const Strip* strip;
    Int2 corner;  ///< From the page's top left.
};

struct Page {
    std::vector<PlacedStrip> strips;
    Int2 size{0};
};

std::vector<Page> paginate(std::span<const Strip> strips, int cellSize)
{
    std::vector<Page> pages;
    Int2 corner{gap};
    for (const Strip& strip : strips) {
        // The gap is part of each strip's size, so it also leaves a margin at the right and the
        // bottom. Three pictures in cells of 200 take 608 by 228.
        const Int2 size = Int2(countOf(strip.pictures) * cellSize, captionHeight + cellSize) + gap;
        // A strip at the start of a row stays there even if it is wider than the page. With strips
        // 608 wide, the corners run 8, 616, 1224, and the third wraps because 1224 + 608 passes
        // 1680.
        if (corner.x > gap && corner.x + size.x > largestPage.x)
            corner = {gap, corner.y + size.y};
        if (pages.empty() || corner.y + size.y > largestPage.y) {
            pages.emplace_back();
            corner = Int2(gap);
        }
        pages.back().strips.push_back({&strip, corner});
        // The page ends up only as large as its contents, and drawPage() sizes the screen by it.
        pages.back().size = glm::max(pages.back().size, corner + size);
        corner.x += size.x;
    }
    return pages;
}

/// Small pictures grow by a whole factor, so that their pixels stay square.
Vec2 fittedSize(const Texture& picture, int cellSize)
{
    // In a cell of 200, a picture of 64 by 32 has a scale of 3.125 and shows at 3 times its size,
    // 192 by 96. One of 400 by 100 is halved exactly.
    const float scale = static_cast<float>(cellSize) /
                        static_cast<float>(std::max(picture.width(), picture.height()));
    return Vec2(picture.size()) * (scale > 1 ? std::floor(scale) : scale);
}

void showStrip(Ref<Object> sheet, const Strip& strip, Vec2 corner, int cellSize)
{
    const auto side = static_cast<float>(cellSize);
    ui::label(sheet, "Caption", strip.caption)
        .box(corner.x, corner.y, side * countOf(strip.pictures), captionHeight)
        .align(ui::left)
        .noMarkup()
        .noWrap()
        .bestFit(8, 15);
    for (const Shared<Texture>& picture : strip.pictures) {
        const auto cell =
            ui::image(sheet, "Cell", cellColor).box(corner.x, corner.y + captionHeight, side, side);
        ui::textureImage(cell, "Picture", picture).size(fittedSize(*picture, cellSize));
        corner.x += side;
    }
}

Shared<Texture> drawPage(const Page& page, int cellSize)
{
    const Ref<Object> sheet = ui::overlay("ContactSheet", std::numeric_limits<int>::max(), Vec2(0));
    // The old size is captured here, before the resize below. The guard runs after the screenshot
    // has been taken, and also when drawing throws.
    const ScopeGuard restore([sheet, size = Int2(screen::size())] {
        destroyNow(sheet);
        screen::resize(size.x, size.y);
    });

    screen::resize(page.size.x, page.size.y);
    ui::image(sheet, "Paper", paper).stretch();
    for (const PlacedStrip& placed : page.strips)
        showStrip(sheet, *placed.strip, placed.corner, cellSize);
    return render::screenshot();
}

}  // namespace

std::vector<std::filesystem::path> writeContactSheets(std::span<const Strip> strips, int cellSize,
                                                      const std::filesystem::path& stem)
{
    const std::vector<Page> pages = paginate(strips, cellSize);
    std::vector<std::filesystem::path> files;
    for (const Page& page : pages) {
        const std::string number = pages.size() > 1 ? fmt::format("-{}", files.size() + 1) : "";
        files.emplace_back(fmt::format("{}{}.png", stem.string(), number));
        savePicture(*drawPage(page, cellSize), files.back());
    }
    return files;
}

void savePicture(const Texture& picture, const std::filesystem::path& file)
{
    // A bare file name has no folder to make.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!picture.savePng(file))
        failCommand("cannot write {}", file.string());
}

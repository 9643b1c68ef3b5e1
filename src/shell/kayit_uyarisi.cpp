#include "shell/kayit_uyarisi.h"

#include "platform/core/text.h"
#include "platform/scene/clocks.h"
#include "platform/storage/set_aside.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

/// How often the menu looks for files set aside since, in real time: the services read theirs a
/// moment after the menu opens.
constexpr float lookInterval = 0.5f;

/// Everything set aside in this launch: each menu that opens tells it again.
std::vector<storage::SetAsideFile>& told()
{
    return immortal<std::vector<storage::SetAsideFile>>();
}

}  // namespace

std::vector<std::string> KayitUyarisi::Satirlar()
{
    std::ranges::move(storage::takeSetAsideFiles(), std::back_inserter(told()));
    if (told().empty())
        return {};
    std::vector<std::string> lines{Dil::T("OKUNAMAYAN KAYIT KENARA ALINDI:")};
    std::string folder;
    for (const auto& [from, to] : told()) {
        if (const std::string here = to.parent_path().string(); here != folder) {
            folder = here;
            lines.push_back(folder + "/");
        }
        lines.push_back(fmt::format("{} → {}", from.filename().string(), to.filename().string()));
    }
    return lines;
}

void KayitUyarisi::Unut()
{
    storage::takeSetAsideFiles();
    told().clear();
}

void KayitUyarisi::onUpdate()
{
    sayac -= clocks::realDelta();
    if (sayac <= 0)
        Yenile();
}

void KayitUyarisi::Yenile()
{
    sayac = lookInterval;
    const std::vector<std::string> lines = Satirlar();
    if (lines.empty())
        return;
    if (!yazi) {
        yazi = ui::label(object(), "KayitUyarisi")
                   .font(ZivoFont::Govde(), 18)
                   .color({1, 0.62f, 0.35f})
                   .shadow({2, -2})
                   .align(ui::topRight)
                   .pin(ui::topRight)
                   .at(-30, -172)
                   .size(640, 170)
                   .bestFit(10);
    }
    yazi->text = text::join(lines, "\n");
}

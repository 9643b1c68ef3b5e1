#include "tools/drive/hazards.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "endless/core/sonsuz_mod.h"
#include "platform/render/ribbon.h"
#include "platform/scene/object.h"

namespace hazards {

namespace {

/// How a warning on the ground shows its extent.
enum class Outline {
    Ring,  ///< A ring mesh, whose radius is its scale.
    Disc,  ///< A cylinder, as wide as its scale.
    Box,   ///< A cube, as wide and as long as its scale.
};

/// A mark that a player learns to keep out of: a strike about to land, or a patch that burns.
struct Warning {
    std::string_view name;  ///< Of the object at the scene's root.
    Outline outline;
    std::string_view sizedBy;  ///< The child whose scale shows the extent; none for the object.
    bool strike;               ///< It lands once, so a dash out of it is worth a charge.
    bool everywhere = false;   ///< Shown in the campaign too, not only in an endless run.
};

constexpr Warning warnings[] = {
    {"BossCarpma", Outline::Ring, "Sinir", true},
    {"DaireTelegraf", Outline::Ring, "Sinir", true},
    {"KumSerit", Outline::Box, "Sinir", true},
    {"Gol", Outline::Ring, "", true},
    {"HucumYolu", Outline::Box, "", true},
    {"KulIzi", Outline::Box, "", true},
    {"KulDuvari", Outline::Box, "", true},
    {"ZehirGol", Outline::Disc, "", false},
    {"KorGolu", Outline::Disc, "", false},
    {"KulBulutu", Outline::Disc, "", false},
    {"Isin", Outline::Box, "", false},
    // The burning eye's: the ring that it leaps on, and those that its rocks fall on.
    {"LeapHalka", Outline::Disc, "", true, true},
    {"KayaHalka", Outline::Disc, "", true, true},
    // Acid on the floor: the pools that spitters and the mutant leave, and the discs where the
    // mutant's vomit is about to land.
    {"AsitHavuzu", Outline::Disc, "", false, true},
    {"KusmukHedef", Outline::Disc, "", true, true},
};

/// A ring drawn round where a blast will land, as the horde's divers and bombs draw it.
std::optional<Hazard> ringOfLine(const Object& root)
{
    const Ref<Line> line = root.get<Line>();
    if (!line || !line->isEnabled() || line->points.size() < 3)
        return std::nullopt;
    Vec3 centre{0};
    for (const Vec3 point : line->points)
        centre += point;
    centre /= float(line->points.size());
    return Hazard{centre, Quat(), Vec2(flatDistance(centre, line->points[0])), true, true};
}

/// The lane of a marksman's laser while it shows: it goes on past its mark, so the way out is to
/// the side.
std::optional<Hazard> laserLane(const Object& enemy)
{
    constexpr float halfWidth = 1.2f;
    constexpr float beyondMark = 6;
    const Ref<Object> laser = enemy.findChild("NisanLazeri");
    const Ref<Line> line = laser ? laser->get<Line>() : nullptr;
    if (!line || !line->isEnabled() || line->points.size() != 2)
        return std::nullopt;
    const Vec3 from = line->points[0];
    const Vec3 along = flat(line->points[1] - from);
    if (along == Vec3(0))
        return std::nullopt;
    const float half = length(along) / 2 + beyondMark / 2;
    const Vec3 middle = from + normalized(along) * half;
    return Hazard{middle, lookRotation(along), {halfWidth, half}, false, false};
}

/// The lane of a beam that the burning eye aims or fires, as wide as it hurts and a little more.
std::optional<Hazard> beamLane(const Line& line, float halfWidth)
{
    if (!line.isEnabled() || line.points.size() != 2)
        return std::nullopt;
    const Vec3 from = line.points[0];
    const Vec3 along = flat(line.points[1] - from);
    if (along == Vec3(0))
        return std::nullopt;
    return Hazard{
        from + along / 2.0f, lookRotation(along), {halfWidth, length(along) / 2}, false, false};
}

/// The eye's beams while they show: the focus laser, the charged beam's aim, and the warnings of
/// its radial beams.
void addBeams(const Object& root, std::vector<Hazard>& hazards)
{
    struct Beam {
        std::string_view name;
        std::string_view part;  ///< The children that draw it; none when the root does.
        float halfWidth;
    };
    constexpr Beam beams[] = {
        {"BossFocusLazer", "", 1.5f},
        {"BossNisanCizgisi", "", 1.6f},
        {"RadyalTelegraph", "isinUyari", 1.3f},
    };
    const auto beam = std::ranges::find(beams, root.name, &Beam::name);
    if (beam == std::end(beams))
        return;
    std::vector<Ref<Line>> lines;
    if (beam->part.empty()) {
        lines.push_back(root.get<Line>());
    } else {
        for (const Ref<Object>& child : root.children())
            if (child->name == beam->part)
                lines.push_back(child->get<Line>());
    }
    for (const Ref<Line>& line : lines) {
        if (const std::optional<Hazard> lane =
                line ? beamLane(*line, beam->halfWidth) : std::nullopt)
            hazards.push_back(*lane);
    }
}

/// The hazard's own frame, flat: across along x, along it along z.
Vec3 onHazard(const Hazard& hazard, Vec3 point)
{
    return flat(conjugate(hazard.facing) * (point - hazard.centre));
}

}  // namespace

std::vector<Hazard> visible(std::span<const Ref<Object>> enemies)
{
    std::vector<Hazard> hazards;
    const bool endless = SonsuzMod::Aktif();
    for (const Ref<Object>& enemy : enemies) {
        if (const std::optional<Hazard> lane = endless ? laserLane(*enemy) : std::nullopt)
            hazards.push_back(*lane);
    }
    for (const Ref<Object>& root : rootObjects()) {
        if (!root->isActive())
            continue;
        addBeams(*root, hazards);
        if (endless && root->name == "UyariHalkasi") {
            if (const std::optional<Hazard> ring = ringOfLine(*root))
                hazards.push_back(*ring);
            continue;
        }
        const auto warning = std::ranges::find(warnings, root->name, &Warning::name);
        if (warning == std::end(warnings) || !(endless || warning->everywhere))
            continue;
        const Ref<Object> sized =
            warning->sizedBy.empty() ? root : root->findChild(warning->sizedBy);
        if (!sized)
            continue;
        const Vec3 scale = sized->worldScale();
        const bool round = warning->outline != Outline::Box;
        const Vec2 half = warning->outline == Outline::Ring ? Vec2(scale.x)
                          : round                           ? Vec2(scale.x / 2)
                                                            : Vec2(scale.x, scale.z) / 2.0f;
        hazards.push_back({sized->position(), sized->rotation(), half, round, warning->strike});
    }
    return hazards;
}

std::vector<Arm> sweepArms()
{
    std::vector<Arm> arms;
    for (const Ref<Object>& root : rootObjects()) {
        if (!root->isActive() || root->name != "DonenSupurge")
            continue;
        for (const Ref<Object>& child : root->children()) {
            const Ref<Line> line = child->name == "supurgeKol" ? child->get<Line>() : nullptr;
            if (line && line->isEnabled() && line->points.size() >= 2)
                arms.push_back({line->points.front(), line->points.back()});
        }
    }
    return arms;
}

std::vector<Ref<Object>> orbs()
{
    std::vector<Ref<Object>> flying;
    for (const Ref<Object>& root : rootObjects()) {
        if (root->isActive() && root->name == "BossOrb")
            flying.push_back(root);
    }
    return flying;
}

bool covers(const Hazard& hazard, Vec3 point, float margin)
{
    if (hazard.round)
        return flatDistance(hazard.centre, point) < hazard.half.x + margin;
    const Vec3 local = onHazard(hazard, point);
    return std::abs(local.x) < hazard.half.x + margin && std::abs(local.z) < hazard.half.y + margin;
}

std::pair<Vec3, float> wayOut(const Hazard& hazard, Vec3 point)
{
    if (hazard.round) {
        const Vec3 away = flat(point - hazard.centre);
        const Vec3 way = away == Vec3(0) ? hazard.facing * axis::right : normalized(away);
        return {way, hazard.half.x - length(away)};
    }
    const Vec3 local = onHazard(hazard, point);
    const float across = hazard.half.x - std::abs(local.x);
    const float along = hazard.half.y - std::abs(local.z);
    const Vec3 side =
        across < along ? Vec3(local.x < 0 ? -1 : 1, 0, 0) : Vec3(0, 0, local.z < 0 ? -1 : 1);
    return {normalized(flat(hazard.facing * side)), std::min(across, along)};
}

}  // namespace hazards

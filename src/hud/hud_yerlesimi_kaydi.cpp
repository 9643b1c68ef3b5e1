/// The table of controls, and the stored record of a layout: reading it, repairing it, writing it.
#include "hud/hud_yerlesimi.h"
#include "platform/core/utility.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"

namespace HudYerlesimi {

namespace {

constexpr int formatVersion = 1;
constexpr bool storyOnly = true;

/// A missing field keeps its default. One that is no number is left for the repair to replace.
float readField(const Json& item, std::string_view key, float missing)
{
    // Infinity fails the finite check in `Sonlu`, so text in `x` ends as the control's default
    // point, while a missing `x` is a valid 0, the left edge.
    return item.has(key) ? item[key].asFloat(infinity) : missing;
}

Oge fromJson(const Json& item)
{
    return {.id = item["id"].asString(),
            .x = readField(item, "x", 0),
            .y = readField(item, "y", 0),
            .boyut = readField(item, "boyut", 1),
            .saydamlik = readField(item, "saydamlik", 1)};
}

Json toJson(const Oge& oge)
{
    return Json::object({{"id", oge.id},
                         {"x", oge.x},
                         {"y", oge.y},
                         {"boyut", oge.boyut},
                         {"saydamlik", oge.saydamlik}});
}

}  // namespace

// The stick must stay first, because the applier takes the front row for it. Ids are stored in the
// players' records: rename one and `Oku` drops the saved changes to that control.
constinit const std::array<Tanim, 12> Tanimlar{{
    {"move", "Joystickbg", "HAREKET", "MOVE", {0.1055f, 0.1875f}, {168, 168}},
    {"fire", "FireButton", "ATEŞ", "FIRE", {0.885f, 0.3f}, {150, 150}, storyOnly},
    {"jump", "ZiplaButton", "ZIPLA", "JUMP", {0.913f, 0.47f}, {84, 84}},
    {"reload", "ReloadButton", "DOLDUR", "RELOAD", {0.851f, 0.136f}, {72, 72}},
    {"weapon", "CarkButonu", "SİLAHLAR", "WEAPONS", {0.955f, 0.13f}, {64, 64}, storyOnly},
    {"interact", "AcButton", "ETKİLEŞİM", "INTERACT", {0.66f, 0.55f}, {150, 64}},
    {"finish", "FinisherButton", "İNFAZ", "FINISHER", {0.66f, 0.38f}, {150, 64}},
    {"hook", "ZincirButonu", "KANCA", "HOOK", {0.66f, 0.72f}, {150, 80}, storyOnly},
    {"dash", "AtilButonu", "ATIL", "DASH", {0.844f, 0.456f}, {84, 84}},
    {"slam", "CakilButonu", "ÇAKIL", "SLAM", {0.809f, 0.238f}, {80, 80}},
    {"punch", "YumrukButonu", "YUMRUK", "PUNCH", {0.809f, 0.362f}, {80, 80}},
    {"pause", "DuraklatButonu", "DURAKLAT", "PAUSE", {0.957f, 0.915f}, {60, 60}},
}};

Oge* Profil::Bul(std::string_view id)
{
    // The pointer leads into `ogeler`, so adding or removing an element may leave it dangling.
    return findBy(ogeler, id, &Oge::id);
}

std::string Anahtar(std::string_view mod)
{
    return "ZIVO_HUD_v1_" + std::string(mod);
}

const Tanim* TanimBul(std::string_view id)
{
    return findBy(Tanimlar, id, &Tanim::id);
}

Profil Oku(std::string_view mod)
{
    Profil profil;
    const Json record = Json::parse(prefs::getString(Anahtar(mod)));
    // A record that has no version passes, and is read as the current format.
    if (record.has("version") && record["version"].asInt() != formatVersion)
        return profil;
    for (const Json& item : record["ogeler"].items()) {
        Oge oge = fromJson(item);
        // Unknown ids must go before the repair, which uses their table row without a null check.
        // Of two elements with one id, the first wins.
        if (!TanimBul(oge.id) || profil.Bul(oge.id))
            continue;
        Duzelt(oge);
        profil.ogeler.push_back(std::move(oge));
    }
    return profil;
}

std::string Yaz(Profil profil)
{
    Json items = Json::array();
    for (Oge& oge : profil.ogeler) {
        // The repair works on this function's own copy. An id outside the table must not get here.
        Duzelt(oge);
        items.push(toJson(oge));
    }
    return Json::object({{"version", profil.version}, {"ogeler", items}}).dump();
}

void Duzelt(Oge& oge)
{
    const Vec2 home = TanimBul(oge.id)->konum;
    oge.x = Sonlu(oge.x, home.x, 0, 1);
    oge.y = Sonlu(oge.y, home.y, 0, 1);
    // A stored size of 3 becomes 1.8, and an opacity of 0 becomes 0.25, so a control cannot be
    // faded out of sight.
    oge.boyut = Sonlu(oge.boyut, 1, EnKucukBoyut, EnBuyukBoyut);
    oge.saydamlik = Sonlu(oge.saydamlik, 1, EnAzSaydamlik, 1);
}

float Sonlu(float deger, float yedek, float enAz, float enCok)
{
    // Finiteness is tested before the clamp, since NaN has no order to clamp by, and infinity is
    // to give `yedek` instead of the nearer limit.
    return std::isfinite(deger) ? clamp(deger, enAz, enCok) : yedek;
}

}  // namespace HudYerlesimi

/// Boss intro card: the boss's name rises between black bars as its fight begins, once per scene.
/// It runs in game time, so a pause holds it, and it takes no control from the player.
#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <vector>

class BossGiris : public Component {
public:
    /// Shows the card, unless it has been shown in this scene. `isim` stands as given; `altYazi`
    /// comes translated, and an empty one is the default line. `boss` is not read.
    static void Oynat(Ref<Object> boss, std::string isim, std::string altYazi);
    /// Lets the next `Oynat` of this scene show the card again.
    static void Sifirla() { oynatildi = false; }
    /// The component that runs the card, made on first use.
    static Ref<BossGiris> I();
    /// Whether the card has been started in this scene.
    static bool Oynatildi() { return oynatildi; }

    /// The name's font size: smaller for long names.
    static int IsimBoyutu(std::string_view isim);

    /// Start-up hook: forgets the card on every scene load.
    static void _BayrakSifirla();

private:
    static void _SahneYuklendi(const std::string& sahne);
    struct Kart;
    static std::shared_ptr<Kart> KartKur(const std::string& isim, const std::string& altYazi);
    Sequence Sekans(std::string isim, std::string altYazi);
    void onLateUpdate() override;

    /// The cards on the screen: a reset lets a second one start while the first still runs.
    std::vector<std::shared_ptr<Kart>> kartlar;

    static inline Ref<BossGiris> ins;
    static inline bool oynatildi = false;
};

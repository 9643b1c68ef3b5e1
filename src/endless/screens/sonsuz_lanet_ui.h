/// Curse screen: the set-up of a run, where its character, map and tier are chosen and curses are
/// taken for richer rewards. It holds the game until the run is confirmed.
#pragma once

#include "platform/scene/component.h"

#include <bitset>

class Image;
class Label;
class UiRect;

class SonsuzLanetUI : public Component {
public:
    /// What the accepted curses do: factors on experience, on chests' silver and on the run's gold,
    static inline float XPCarpan = 1;
    static inline float AltinCarpan = 1;
    static inline float LanetAltinCarpani = 1;
    /// ring slots lost, and the loss of the protection after a modal screen.
    static inline int StatSlotKisintisi = 0;
    static inline bool ModalKorumaKapali = false;
    /// How many curses were accepted.
    static inline int AktifLanet = 0;

    /// Start-up hook.
    static void OtomatikKur();
    static bool AcikMi() { return static_cast<bool>(open); }

private:
    using Curses = std::bitset<8>;

    /// The choices that the scene is built from.
    struct Choices {
        int map = 0;
        int tier = 0;
        int character = 0;

        static Choices stored();
        bool operator==(const Choices&) const = default;
    };

    static void SahneYuklendi(const std::string& sahne);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void PickCharacter();
    void EkranKur();
    void HaritaSatiri(Ref<Object> panel, int index);
    void BuildCharacterStrip(Ref<Object> panel);
    void BuildMapDetails(Ref<Object> panel);
    void BuildTierRow(Ref<Object> panel);
    void LanetPaneliKur(Ref<Object> panel);
    void LanetKarti(Ref<Object> panel, int index);
    void HaritaYenile() const;
    void KatYenile() const;
    void LanetSayaciYenile() const;
    void Confirm();
    /// The maps and the run's details side by side, or on an upright window one above the other.
    void Yerlestir();
    /// Sizes the curse cards to the sheet.
    void KartlariBoyutla();
    void Basla();

    static inline Ref<SonsuzLanetUI> open;
    /// The curses of a confirmed run, while its scene loads again with other choices.
    static inline std::optional<Curses> carried;

    Choices builtFrom;
    Curses lanetler;
    int hBakilan = 0;  ///< The map whose details are shown, which may be locked.
    Ref<Object> kok;
    Ref<Object> haritaPaneli;
    Ref<Object> ayrintiPaneli;
    std::optional<bool> dik;  ///< The panels stand one above the other.
    Ref<Object> lanetPanel;
    std::vector<Ref<UiRect>> lanetKartlari;
    /// Built in this frame, perhaps by the back key that closed the picker.
    bool yeniKuruldu = false;
    std::vector<Ref<Image>> hSatirArka;
    Ref<Image> hDetayOnizleme;
    Ref<Label> hDetayAd, hDetayAciklama, hDetayKilit, katYazi, katBilgi, lanetButonYazi;
};

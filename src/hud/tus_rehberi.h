/// Controls guide: an overlay that rings controls by name and explains each in a balloon. It
/// follows them when they move. Only one is open at a time, and it runs in real time.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/scene/component.h"

class Label;
class UiGroup;
class UiRect;

class TusRehberi : public Component {
public:
    /// The target that stands for the look area.
    static constexpr const char* SAG_ALAN = "@sag";
    /// A balloon's width and height, the gap between stacked balloons and what they keep from the
    /// screen's edges, in the guide's units.
    static constexpr float BALON_G = 480;
    static constexpr float BALON_Y = 116;
    static constexpr float ARA = 14;
    static constexpr float KENAR = 20;

    struct Isaret {
        std::string hedef;  ///< A HUD object's name, or `SAG_ALAN`.
        std::string baslik;
        std::string alt;
    };

    /// The open guide, if any.
    static inline Ref<TusRehberi> Aktif;

    /// A modal guide pauses the game until it is tapped away; any other lets touches through.
    /// `kapaninca` is called once it has faded out, but not if another guide replaces it.
    static Ref<TusRehberi> Ac(const std::vector<Isaret>& isaretler, std::string_view baslik,
                              std::string_view aciklama, bool modal,
                              std::function<void()> kapaninca);
    static void KapatAktif();

    /// Makes it close by itself after `sn` seconds.
    Ref<TusRehberi> OtoKapat(float sn);
    /// Fades it out.
    void Kapat() { kapaniyor = true; }

private:
    /// One mark on screen. Its points are measured from the middle of the screen.
    struct Parca {
        std::string ad;
        Ref<UiRect> hedef;
        Ref<UiRect> halka;
        Ref<UiRect> cizgi;
        Ref<UiRect> cizgiGolge;
        Ref<UiRect> ok;  ///< The look area has this in place of a ring and a line.
        Ref<UiRect> balon;
        bool gorunur = false;
        bool sagSutun = false;
        Vec2 merkez{0};
        Vec2 balonPoz{0};
        float yaricap = 0;  ///< Across; a wide control gets a flattened ring.
        float dikeyYaricap = 0;
    };

    /// The inner edges of the two columns of rings, across, from the middle of the screen.
    struct Kenarlar {
        float sag = infinity;
        float sol = -infinity;
    };

    // Its life, in tus_rehberi.cpp: built, given way, animated, tapped and closed.
    void onUpdate() override;
    void onDestroy() override { Birak(); }
    void Kur(const std::vector<Isaret>& isaretler, std::string_view baslik,
             std::string_view aciklama);
    void ParcaKur(const Isaret& isaret);
    void YolVer();
    void Canlandir();
    void Dokunuldu();
    void Bitir(bool geriCagir);
    void Birak();

    // The controls that it rings, found and measured: tus_rehberi_hedefler.cpp.
    Kenarlar HedefleriOlc();
    bool HedefiOlc(Parca& parca) const;
    Rect OrtadanAlan(Rect ekran) const;

    // The balloons set in columns, and the marks drawn: tus_rehberi_yerlesim.cpp.
    void Yerlestir();
    void SutunlariKur(Kenarlar kenarlar, Vec2 yarim, bool solUstte);
    void BalonlariDiz(Kenarlar kenarlar, Vec2 yarim, bool solUstte);
    void BalonYazilariniSigdir();
    bool SutunlarCakisir() const;
    void Sutun(bool sag, Vec2 yarim);
    float Tavan(Vec2 yarim) const;
    float Taban(bool sag, Vec2 yarim) const;
    float SigdiranOlcek(bool sag, Vec2 yarim) const;
    Vec2 BalonBoyu() const;
    /// From a balloon's middle to the foot of its leader, across.
    float YanUzaklik() const;
    void Ciz(const Parca& parca) const;

    // The title band, built and fitted: tus_rehberi_bant.cpp.
    /// Where the style meter stands, and its rank letter and its bar within it.
    struct StilRutbesi {
        Rect panel;
        Rect harf;
        std::optional<Rect> cubuk;
        bool gorunur = true;
    };
    void BaslikKur(std::string_view baslik, std::string_view aciklama);
    void BantSigdir(Vec2 yarim);
    void SatiriSigdir();
    float BasligiSigdir(float olcek);
    std::pair<float, float> BantAraligi(Vec2 yarim, float tepe,
                                        std::span<const Rect> parcalar) const;
    float BantYarisi(Vec2 yarim, float tepe, std::span<const Rect> parcalar) const;
    std::vector<Rect> KoseAlanlari() const;
    std::optional<StilRutbesi> RutbeBul() const;

    // The balloons moved off what they would cover: tus_rehberi_balonlar.cpp.
    class SiraArama;
    struct Engeller {
        std::vector<Rect> balonlara;
        std::vector<Rect> liderlere;
        std::optional<Rect> bant;  ///< The title band's, a unit short all round.
    };
    void BalonlariKacir(Vec2 yarim);
    Engeller BalonEngelleri(Vec2 boy) const;
    std::vector<float> YerlesimGirdisi(Vec2 yarim, float tavan, std::span<const Rect> sabitler,
                                       std::span<const Rect> lidereEngeller) const;
    int LiderKesismesi(std::span<const Rect> engeller, std::span<const size_t> yerlesen) const;
    std::vector<Rect> KontrolAlanlari() const;
    std::vector<Rect> SayiAlanlari() const;
    std::vector<Rect> YaziAlanlari() const;
    std::vector<Rect> GorunenAlanlar(const std::vector<Ref<UiRect>>& rects) const;
    size_t Kacin(Parca& parca, std::vector<Rect>& engeller,
                 std::vector<std::pair<Vec2, Vec2>>& liderler, Vec2 enUzak, float taban);

    std::vector<Parca> parcalar;
    std::vector<Rect> sayilar;  ///< Where the HUD's numbers lie, at the last placement,
    std::vector<Rect> yazilar;  ///< and all its texts.
    /// All that the balloons' places were found from at the last placement, and the places.
    std::vector<float> sonGirdi;
    std::vector<Vec2> sonYerler;
    float sonKayma = 0;
    /// How far the leaders start up or down their balloons' sides, from the middle, towards their
    /// rings: none unless that is what lets them run clear.
    float liderKaymasi = 0;
    Ref<UiRect> kok;
    Ref<Object> katCizgi;
    Ref<Object> katHalka;
    Ref<Object> katBalon;
    Ref<UiGroup> grup;
    Ref<Label> dokunYazi;
    Ref<UiRect> bant;  ///< The title band, when there is a title.
    bool modal = false;
    bool kapaniyor = false;
    bool baslikVar = false;
    bool sagAlanVar = false;
    bool rutbeGoruldu = false;  ///< The style meter has shown while this guide was open.
    float acilis = 0;
    float sonYerlesim = -infinity;
    Vec2 sonBoy{0};  ///< The screen's size, in the guide's units, at the last placement.
    float solma = 1;
    float balonOlcek = 1;  ///< Less than 1 where the screen is too narrow for the full balloons.
    float otoKapat = infinity;
    std::function<void()> kapaninca;
};

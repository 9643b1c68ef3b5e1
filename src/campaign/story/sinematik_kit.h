/// Cinematic kit: what every scripted full-screen scene of the campaign stands on. A black cover,
/// a flash, two title-card lines, an optional subtitle, a skip hint and an invisible skip button
/// on an overlay canvas; one voice, one looping music source and a few effect voices; waits in
/// real time; and a skip, accepted 0.9 s after the start, that jumps to the scene's end step.
///
/// A scene derives from it, fills `ayar` and the tuning fields, and writes `Akis` and `Bitir`.
/// Every scene reference may be missing: only the action that needs it is left out, and every
/// timed step keeps its length.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Camera;
class Font;
class Graphic;
class Image;
class Label;
class Light;

class SinematikKit : public Component {
public:
    /// What differs between the scenes built on the kit.
    struct Ayar {
        std::string canvasAdi = "PrologCanvas";
        bool kizilFlas = false;  ///< A red flash below the black cover.
        int ustBoyut = 86;
        Vec2 ustPoz{0, 60};
        int altBoyut = 64;
        Vec2 altPoz{0, -40};
        Vec2 kartKutu{1100, 130};
        bool altyazi = false;
        Vec2 atlaPoz{0, -300};
        float atlaAlfa = 0.55f;
        int fxSayisi = 3;
    };

    static constexpr float atlamaGecikmesi = 0.9f;  ///< Seconds before a skip is accepted.
    static constexpr Color kartRengi{1, 0.78f, 0.25f};
    static constexpr Color flasRengi{1, 0.96f, 0.9f};

    float muzikSes = 0.55f;
    float efektSes = 0.8f;
    float voSes = 1;
    std::vector<Shared<AudioClip>> tikSesleri;
    std::string sonrakiSahne;
    Ref<Light> konsolIsigi;
    Ref<Light> ekranParilti;

    /// The skip button's handler: from `atlamaHazir` on, ends the scene at once, once.
    void AtlamaIstegi();
    bool Atlandi() const { return atlandi; }
    bool Bitti() const { return bitti; }
    Ref<Object> UiKok() const { return uiKok; }

protected:
    Ayar ayar;

    Ref<Camera> kam;
    Ref<Object> uiKok;
    Ref<Image> kizilFlas;
    Ref<Image> karartma;
    Ref<Image> flas;
    Ref<Label> kartUst;
    Ref<Label> kartAlt;
    Ref<Label> altYazi;
    Ref<Label> atlaYazi;
    Shared<Font> fnt;
    Ref<AudioSource> _vo;
    Ref<AudioSource> _muzik;
    std::vector<Ref<AudioSource>> _fx;
    int _fxSira = 0;
    Color _isikOrijinal = colors::white;
    bool _isikRenkVar = false;
    bool atlandi = false;
    float atlamaHazir = infinity;

    /// Takes the camera and the console light's colour, builds the canvas and the voice, and
    /// starts the flicker and `Akis`. Music is the scene's to start, with `MuzikKur`.
    void onStart() override;

    /// The scene's main sequence. Its first step should be `AtlamaAc`, its last `BitirBirKez`.
    virtual Sequence Akis() = 0;
    /// The scene's end step: stores what it must and loads the next scene.
    virtual void Bitir() = 0;
    /// Whether the screen glow's flicker should stop, besides a skip.
    virtual bool TitremeDursun() const { return false; }
    /// Whether a music ramp should stop where it is, besides a skip.
    virtual bool RampaDursun() const { return false; }
    /// Whatever else runs beside the main sequence.
    virtual void ArkaPlanBaslat() {}
    /// Silences what the scene plays besides the voice and the music, when it is skipped.
    virtual void AtlamadaSustur() {}

    void AtlamaAc();
    void UIKur();
    Ref<Image> TamEkranImage(std::string ad, Color renk);
    Ref<Label> Kart(std::string ad, int boyut, Vec2 poz);
    Sequence Solgunluk(Ref<Graphic> g, float bas, float son, float sure);
    Sequence Bekle(float s);
    Sequence BekleKadar(float hedefZaman);
    void Seslendir(const Shared<AudioClip>& k);
    static float KlipSuresi(const Shared<AudioClip>& k, float yedek);
    Ref<AudioSource> FxCal(const Shared<AudioClip>& c, float vol, float pitch);
    Shared<AudioClip> RastTik();
    Sequence EkranTitremesi();
    void AltyaziGoster(std::string_view s);
    void AltyaziGizle();

    /// Sets the level of a voice or an effect through the game's effects mix.
    static void SesSeviyesi(Ref<AudioSource> kaynak, float seviye);
    /// A level of the music, under the player's music setting.
    static float MuzikSeviyesi(float seviye);
    /// The looping music source, silent until a ramp raises it.
    void MuzikKur(const Shared<AudioClip>& klip);
    /// Linear ramps of the music's volume; they run their time without a source.
    Sequence MuzikRampa(float hedef, float sure);
    Sequence MuzikKis(float oran, float sure);
    /// To silence, then the source is stopped.
    Sequence MuzikSustur(float sure);

    /// Runs `Bitir`, unless it has run already.
    void BitirBirKez();

private:
    bool bitti = false;
};

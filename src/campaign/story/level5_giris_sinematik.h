/// Chapter five's intro: back at his console the tired hero sets the dial back from 4211 to the
/// year he longs for, the screen confirms the route and then glitches with an intrusion warning,
/// he pulls the lever and lands in hell, where four monsters appear one after another and lunge
/// at him; over black the chapter's card. Then the chapter itself is loaded, or the menu when the
/// game has no such scene.
#pragma once

#include "campaign/story/sinematik_kit.h"

#include <array>

class Label;

class Level5GirisSinematik : public SinematikKit {
public:
    static constexpr int canavarSayisi = 4;
    static constexpr int baslangicYili = 4211;

    Level5GirisSinematik();

    Ref<Object> kadranGovde;  ///< Turns about its own vertical axis.
    Ref<Object> kolPivot;     ///< Turns about its own x axis.
    Ref<Label> hedefYazi;     ///< Its parent is the console's screen, which the glitch shakes.
    Ref<Label> uyariYazi;
    Ref<Object> adam;    ///< The hero's body, seen from the start.
    Ref<Object> kollar;  ///< The first-person arms, never seen here.
    Ref<Object> kameraArka;
    Ref<Object> cehennemKok;  ///< Hell's set, with its named points among its descendants.
    Shared<AudioClip> odaMuzik;
    Shared<AudioClip> cehennemMuzik;
    Shared<AudioClip> kolSes;
    Shared<AudioClip> vinlamaSes;
    Shared<AudioClip> patlamaSes;
    Shared<AudioClip> glitchSes;
    Shared<AudioClip> stingerSes;
    Shared<AudioClip> gorunmeSes;
    Shared<AudioClip> ugultuSes;
    Shared<AudioClip> voYorgun;
    Shared<AudioClip> voHack;

    float voYorgunIkinciSatir = 1.1f;  ///< From the first line's start to its second subtitle.
    std::string yedekSahne = "MainMenu";
    int hedefYil = 2008;

    /// The year that the target line shows at a share of the rewind, before its jitter.
    static int GeriSarYili(float p, int hedef);
    /// The glitch's message in a phase of a tenth of a second: the intrusion in even ones.
    static std::string_view GlitchMesaji(int faz);
    /// Where a monster stands at a share of its lunge towards the hero: on the level, never up
    /// or down.
    static Vec3 AtilmaNoktasi(Vec3 bas, Vec3 hedef, float x);

    Ref<Object> AdamNokta() const { return adamNokta; }
    Ref<Object> KamGenis() const { return kamGenis; }
    Ref<Object> KamPush() const { return kamPush; }
    Ref<Object> KamTers() const { return kamTers; }
    const std::array<Ref<Object>, canavarSayisi>& Canavarlar() const { return canavar; }
    const std::array<Ref<Light>, canavarSayisi>& Flarelar() const { return flare; }
    const std::array<Ref<Object>, canavarSayisi>& CanavarKameralari() const { return canavarKam; }
    Ref<AudioSource> Ugultu() const { return _ugultu; }
    Ref<AudioSource> Muzik() const { return _muzik; }
    Ref<Object> Ekran() const;

private:
    Sequence Akis() override;
    void Bitir() override;
    bool TitremeDursun() const override { return _titremeDur; }
    void ArkaPlanBaslat() override;
    void AtlamadaSustur() override;

    void Hazirla();
    void NoktalariTopla();
    void CehennemeGec();
    Sequence KadranGeriSar(float sure);
    Sequence Glitch();
    Sequence KameraSuzul(float mesafe, float sure);
    void KameraKes(Vec3 poz, Quat rot);
    void KameraPozu(const Ref<Object>& poz);
    Vec3 KadranPoz() const;
    Quat KadranBakis() const;
    Vec3 KolPoz() const;
    Quat KolBakis() const;
    Sequence FlareParla(Ref<Light> l);
    Sequence CanavarPop(Ref<Object> c);

    Sequence Yorgunluk();
    Sequence EkranaBak();
    Sequence KolCek();
    Sequence Asiri();
    Sequence Patlama();
    Sequence Cehennem();
    Sequence Belirisler();
    Sequence Hack();
    Sequence Atilma();
    Sequence BolumKarti();

    void HedefGoster(std::string_view yil);
    void IsikRengi(Color renk);

    Ref<Object> adamNokta;
    Ref<Object> kamGenis;
    Ref<Object> kamPush;
    Ref<Object> kamTers;
    std::array<Ref<Object>, canavarSayisi> canavarNokta{};
    std::array<Ref<Object>, canavarSayisi> canavar{};
    std::array<Ref<Light>, canavarSayisi> flare{};
    std::array<Ref<Object>, canavarSayisi> canavarKam{};

    Ref<AudioSource> _ugultu;
    Ref<AudioSource> _vin;
    bool _titremeDur = false;
    int _kesimler = 0;  ///< How many times the camera has been cut to a new pose.
    float kadranAci = 0;
};

/// Prologue: the hero at his time-machine console types a target, spins the dial, ignores the
/// warnings and pulls the lever; the machine blows up, and the title is spoken over black. Seen
/// once per profile: its end step, also run by a skip, marks it as seen and goes on to the
/// warm-up level.
#pragma once

#include "campaign/story/sinematik_kit.h"

class Label;

class PrologSinematik : public SinematikKit {
public:
    static constexpr std::string_view ANAHTAR_IZLENDI = "ZIVO_PrologIzlendi";

    PrologSinematik();

    Ref<Object> kadranGovde;  ///< Turns about its own vertical axis.
    Ref<Object> kolPivot;     ///< Turns about its own x axis.
    Ref<Label> hedefYazi;
    Ref<Label> uyariYazi;
    Ref<Object> adam;  ///< The hero's body, shown from the cut on.
    Ref<Object> kameraArka;
    Ref<Object> kollar;  ///< The first-person arms, hidden at the cut.
    Shared<AudioClip> fonMuzik;
    Shared<AudioClip> uyariBip;
    Shared<AudioClip> kolSes;
    Shared<AudioClip> vinlamaSes;
    Shared<AudioClip> patlamaSes;
    Shared<AudioClip> voZoofMirvane;
    Shared<AudioClip> voOrTheRightOne;
    Shared<AudioClip> voItDoesNotMatter;
    Shared<AudioClip> voIsinma;

    float mirvaneGecikme = 1.35f;  ///< From the first line's start to the second title card.
    float replikBosluk = 0.4f;
    int hedefNumara = 4211;

    /// The warning lines, translated, each with its line break.
    static std::vector<std::string> UyariSatirlari();
    /// What the warning text shows in a phase of the blink: the bracketed line only in even ones.
    static std::string YanipSonen(const std::string& tumu, int faz);

private:
    Sequence Akis() override;
    void Bitir() override;
    bool TitremeDursun() const override { return _patlamaBasladi; }
    bool RampaDursun() const override { return _patlamaBasladi; }
    void ArkaPlanBaslat() override;

    Sequence ElOynat(Ref<Object> el, Vec3 a, Vec3 b, float sure);
    Sequence KameraNefesi();
    Sequence MuzikKes();

    Sequence Tuslar();
    Sequence KadranCevir();
    Sequence Uyarilar();
    Sequence KolCek();
    void ArkayaKes();
    Sequence Asiri();
    Sequence Patlama();
    Sequence Basliklar();
    Sequence Replik(Ref<Label> kart, Shared<AudioClip> ses, std::string metin, float yedek,
                    float sonra);

    void HedefGoster(std::string_view numara);
    void IsikRengi(Color renk);

    Ref<Object> elSag;
    Ref<Object> elSol;
    Vec3 elSagBas{0};
    Vec3 elSolBas{0};
    Vec3 kamBasPos{0};
    Vec3 itmeBas{0};
    Vec3 itmeSon{0};
    float kadranAci = 0;
    std::string uyarilar;
    bool _patlamaBasladi = false;
    bool _kesmeOldu = false;
    Ref<AudioSource> _vin;
};

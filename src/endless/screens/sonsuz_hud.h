/// The run's HUD: kills, record, chain and silver at the top right, the clock and any mutation at
/// the top, and experience at the bottom. Other screens find "SonsuzHUD_Canvas" and "XPKutu" by
/// name.
#pragma once

#include "platform/scene/component.h"

class Canvas;
class Image;
class Label;
class SonsuzSeviye;
class UiRect;

class SonsuzHUD : public Component {
private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void BuildCorner();
    void BuildClock();
    void BuildMutationBadge();
    void BuildExperienceBar();

    /// Slides the top-right group clear of the pause button.
    void KumeHizala();
    /// Steps the top-right group down beneath a boss's health bar where the bar reaches under it.
    void KumeIndir();
    void KumeyiKonumla();
    void ShowKills(int kills);
    void ShowRecord(int kills, bool killsChanged);
    void ShowSilver();
    void ShowClock(float runSeconds);
    void ShowChain();
    void ShowMutation();
    void ShowExperience(const SonsuzSeviye& level);

    Ref<Canvas> hudCanvas;
    Ref<UiRect> sagUst, killKutu, duraklatRt;
    Ref<Object> anaKanvas;  ///< The scene's HUD canvas, which a boss's health bar is put on.
    Ref<Label> killYazi, rekorYazi, zincirYazi, gumusYazi, kasaFiyatYazi, sureYazi, esikYazi;
    Ref<Label> mutasyonYazi, mutasyonBedel, seviyeYazi, xpYazi;
    Ref<Image> gumusIkonu, mutasyonPanel, mutasyonSerit, xpDolgu, xpUc;

    /// What each text shows now, so that it is rewritten only on a change.
    int sonKill = -1, sonSureSn = -1, sonEsikSn = -1, sonMutasyonSn = -1, sonGumus = -1;
    int sonKasaFiyat = -1, sonZincir = -1, sonSeviye = -1, sonXP = -1;
    /// What is left of each emphasis.
    float killVurgu = 0, rekorVurgu = 0, zincirVurgu = 0, xpVurgu = 0;

    float gorunenOran = 0;  ///< The experience bar as drawn, which eases towards the truth.
    int kosuBasiRekor = 0;
    bool rekorKirildi = false;
    float sonrakiKumeKontrol = 0;
    float kumeKayma = 0;
    float kumeInis = 0;       ///< How far the top-right group stands beneath its place, in units.
    bool barGorunur = false;  ///< A boss's health bar is shown.
};

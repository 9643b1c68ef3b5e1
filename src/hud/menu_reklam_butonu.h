/// Menu ad button: gold for watching an ad, in the main menu's top right corner. The button is
/// built under the scene's first canvas, and shows only while this component runs.
#pragma once

#include "platform/ui/builder.h"

class MenuReklamButonu : public Component {
public:
    int odul = 400;
    float sogumaSuresi = 300;  ///< Seconds of wall-clock time between rewards.

private:
    void onStart() override;
    void onEnable() override { Goster(true); }
    void onDisable() override { Goster(false); }
    void onUpdate() override;

    void Kur();
    void Goster(bool acik);
    void Tazele();
    void Tikla();
    void Sonuc(bool kazandi);
    Sequence Mesaj(std::string metin, Color renk);
    std::string OdulMetni() const;

    float mesajBitis = 0;  ///< The real time until which a message holds the label.
    Ref<Label> yaziAlan;
    Ref<Button> btn;
};

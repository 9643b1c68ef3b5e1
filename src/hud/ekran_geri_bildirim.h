/// Screen feedback: a full-screen flash with a caption, in real time.
#pragma once

#include "platform/scene/component.h"

class Canvas;
class Image;
class Label;

class EkranGeriBildirim : public Component {
public:
    /// The scene's one, made on first use.
    static Ref<EkranGeriBildirim> I();
    /// Announces a parry.
    static void Savusturma();

private:
    static inline Ref<EkranGeriBildirim> ins;

    void onUpdate() override;
    void Kur();
    void FlasiIlerlet();
    void YaziyiIlerlet();

    Ref<Canvas> cv;  ///< Enabled only while something shows.
    Ref<Image> flas;
    Ref<Label> yazi;
    float flasT = -1;  ///< Seconds since each began; negative when it is not running.
    float yaziT = -1;
    Color flasRenk;
};

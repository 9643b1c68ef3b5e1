/// Chain compass: a small arrow at the top of the HUD that turns toward the nearest intact post, or
/// the gate once none is left, with the distance in metres. It fades out close to its target, and
/// for good once the player has come to the gate, or when the level starts again beyond it.
#pragma once

#include "platform/scene/component.h"

class Camera;
class Image;
class Label;
class MinimapController;
struct Sprite;
class UiGroup;
class ZincirDiregi;

class ZincirPusulasi : public Component {
public:
    std::vector<Ref<ZincirDiregi>> direkler;  ///< When empty, every post of the scene.
    Ref<Object> kapi;                         ///< Pointed at once every post is broken.
    float gizlenmeMesafesi = 7;

    /// An arrow pointing up, drawn once.
    static Shared<Sprite> OkSprite();

private:
    void onStart() override;
    void onUpdate() override;
    void Kur(Ref<Object> canvas);
    Ref<Object> Hedef() const;
    void HaritadaGoster(const Ref<Object>& hedef);

    void BarinAltinaIn();

    Ref<Object> oyuncu;
    Ref<Camera> kam;
    Ref<MinimapController> harita;
    Ref<Object> tuval;
    Ref<Object> bossBar;
    Ref<Object> kutuRT;
    bool barAltinda = false;
    Ref<Object> okRT;
    Ref<Image> ok;
    Ref<Label> yazi;
    Ref<UiGroup> grup;
    int _sonMetre = -1;
    bool kapiyaVardi = false;  ///< With every post broken, the player has come to the gate.
};

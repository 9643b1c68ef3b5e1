/// The corner map, with its fog and its markers. The picture is taken once, from above, shortly
/// after the scene starts; configure the square and the camera before then. Till then the map is
/// not shown.
#pragma once

#include "platform/scene/component.h"

class Camera;
class Renderer;
class Texture;
class TextureImage;
class UiRect;

class MinimapController : public Component {
public:
    Ref<Camera> minimapCamera;   ///< Covers the square exactly, from an object of its own.
    Ref<TextureImage> mapImage;  ///< The parent of the markers.
    Ref<TextureImage> fogImage;
    Ref<UiRect> playerMarker;
    Ref<Object> player;       ///< When empty, the object tagged "Player".
    Ref<Object> frameObject;  ///< Hidden while paused, so never an ancestor of this component.
    /// The mapped square: its least world x and z, and its side.
    Vec2 worldMin{-25, -25};
    float worldSize = 50;
    int haritaCozunurluk = 256;  ///< Pixels along the picture's side.
    bool yerelGorunum = false;   ///< Shows only a window that follows the player,
    float gorusAlani = 70;       ///< this many metres across.
    int fogResolution = 96;
    float revealRadius = 6;
    float fogUpdateInterval = 0.25f;
    /// In a building of several storeys, the height of each storey's floor, the lowest first and
    /// the camera placed for it. Each storey gets a picture of its own, from as high above its
    /// floor as the camera stands above the lowest, and a fog of its own; the map shows the storey
    /// that the player stands on. Empty, or one storey: the one picture.
    std::vector<float> katlar;

    /// Leaves a tree out of the picture, if that has not been taken yet.
    void BakeDisiTut(Ref<Object> kok);
    /// How dark the fog still lies over each of its cells, row by row from the bottom, storey
    /// after storey; empty before the map has started.
    std::vector<std::uint8_t> Gorulen() const;
    /// Clears the fog as far as it was cleared when `Gorulen` was read. Another size is ignored.
    void GorulenVer(const std::vector<std::uint8_t>& karanlik);
    /// Points the quest marker at a place in the world, or hides it.
    void HedefAyarla(Vec3 dunya, bool goster);
    /// The storey that the map shows, 0 for the lowest.
    int Kat() const { return kat; }

private:
    void onStart() override;
    void onUpdate() override;
    void GorunurlukUygula(bool gorunur);
    /// Until its first picture is taken the minimap waits unseen, frame and all, rather than show
    /// a black square; its objects stay active, for those that are placed by them.
    void ResimBekle(bool bekle);
    void OkuKur();

    void BakeMap();
    /// The picture from above, and with it how far below the camera each of its pixels lies, as a
    /// share of the camera's height (0 where nothing was drawn).
    std::pair<Shared<Texture>, std::vector<float>> ResimCek() const;
    void Reveal(Vec2 uv);
    /// A fog for each storey that has none yet.
    void SisleriHazirla();
    /// The storey whose floor the player stands on or above, and shows its picture and fog.
    void KatSec();

    /// The square is 0..1 on the map, and the window is 0..1 in the view.
    Vec2 Haritada(Vec3 dunya) const;
    Vec2 Pencerede(Vec2 uv) const;
    void PencereyiKaydir(Vec2 oyuncuUv);
    void Koy(UiRect& isaret, Vec2 pencerede) const;

    void HedefMarkerKur();
    void HedefMarkerGuncelle();
    void SunakIsaretleri();
    void KasaIsaretleri();
    void NoktalariHazirla(std::vector<Ref<TextureImage>>& noktalar, int adet, const char* ad,
                          Rect hucre);
    /// False when the place is outside the window.
    bool NoktaKoy(TextureImage& nokta, Vec3 dunya, Color renk, float boy) const;

    Shared<Texture> fogTexture;  ///< The fog of the storey shown.
    std::vector<Shared<Texture>> katResimleri;
    std::vector<Shared<Texture>> katSisleri;
    int kat = 0;
    float fogTimer = 0;
    bool baked = false;
    bool gorunurSon = true;
    float baslangic = 0;  ///< The real time from which the next attempt at the picture counts.
    int bakeDeneme = 0;   ///< Blank pictures thrown away.
    std::vector<Ref<Renderer>> bakeDisiRenderers;
    Rect pencere{0, 0, 1, 1};
    Ref<UiRect> hedefMarker;
    Vec3 hedefDunya{0};
    bool hedefVar = false;
    std::vector<Ref<TextureImage>> kasaNoktalari;
    std::vector<Ref<TextureImage>> sunakNoktalari;
};

/// Spawner: keeps the arena full of enemies from the map's roster, looks after the living ones and
/// pays for their deaths. `dk` is always the run's clock in minutes.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <unordered_map>

class CharacterController;
class Frustum;
class HavuzluDusman;
class HealthSystem;
class SkinnedRenderer;
class SonsuzDusmanHavuzu;
class SonsuzMod;

class SonsuzSpawner : public Component {
public:
    /// One row of a roster.
    struct Kayit {
        Ref<Object> sablonObje;
        float agirlik = 10;   ///< How often it is picked, against the other rows.
        float minDakika = 0;  ///< The minute from which it may be picked.
        mutable std::optional<bool> menzilliOnbellek{};
    };

    struct HaritaKadrosu {
        std::string haritaId = "cehennem";
        std::vector<Kayit> dusmanlar;
    };

    /// While off, every enemy uses its full meshes.
    static inline bool LodAcik = true;

    /// The roster in use. Its first two rows are also every elite and boss.
    std::vector<Kayit> dusmanlar;
    /// At creation, the selected map's roster replaces `dusmanlar`.
    std::vector<HaritaKadrosu> haritaKadrolari;

    float baslangicAralik = 1.1f;     ///< Seconds between spawns at first,
    float aralikDususDk = 0.1f;       ///< less this much a minute,
    float minAralik = 0.3f;           ///< down to this.
    int baslangicTavan = 19;          ///< The cap on living enemies at first,
    float tavanArtisDk = 8.5f;        ///< plus this many a minute,
    int mutlakTavan = 60;             ///< up to this.
    float GEC_TAVAN_ARTIS_DK = 1.5f;  ///< Later it grows again by this many a minute,
    int GEC_TAVAN = 100;              ///< up to this.
    float menzilliGecCarpan = 2.4f;   ///< The late boost to the weight of ranged rows.

    float spawnMin = 20;  ///< The range of distances from the player at which enemies appear.
    float spawnMax = 30;
    float isinlanmaMesafe = 80;  ///< An unseen enemy further than this is brought back.

    /// The chances of the three pickups at a kill.
    float miknatisSans = 0.02f;
    float kalkanSans = 0.025f;
    float medkitSans = 0.03f;

    float sinirDaimaMesafe = 6;    ///< Within this, an enemy's bounds always follow its pose.
    float sinirKadrajPayi = 1.5f;  ///< Half the box that decides whether it is in view.
    float lodYakin = 4;            ///< Reduced meshes go off inside this distance,
    float lodUzak = 6;             ///< and come on beyond this one.
    float lod2Yakin = 17;          ///< The same for the far meshes.
    float lod2Uzak = 20;

    /// The living enemies in spawn order. Entries may be dead or inactive, and a hit may add more.
    std::vector<Ref<Object>> canlilar;

    const std::vector<Ref<Object>>& Canlilar() const { return canlilar; }
    /// The level of detail, 0 for the full meshes to 2 for the far ones, of a figure shown at
    /// `simdiki` that stands `mesafe` metres from the camera.
    int LodDuzeyi(int simdiki, float mesafe) const;
    int CanliSayisi() const { return countOf(canlilar); }
    /// The health of `canlilar[sira]`: the one that the upkeep holds, or else found anew.
    Ref<HealthSystem> CanliCani(std::size_t sira) const;
    /// The room left under the hard cap, which bounds forced spawns too.
    int TavanPayi() const;
    /// Empty before the first spawn.
    Ref<SonsuzDusmanHavuzu> Havuz() const { return havuz; }

    /// The cap and the interval of the steady spawning, with every modifier.
    int Tavan(float dk) const;
    float Aralik(float dk) const;
    static float MinAralikTabani(float dk);
    /// The chance that an enemy appears ahead of a running player.
    static float YonDogumOlasiligi(float dk);

    /// A weighted pick among the unlocked rows; null when there is none.
    const Kayit* Sec(float dk) const;
    float EtkinAgirlik(const Kayit& k, float dk) const;
    static bool Menzilli(const Kayit& k);

    /// A point on the ground round `merkez`; with `arkaya`, behind the camera.
    Vec3 SpawnNoktasi(Vec3 merkez, bool arkaya = false);
    static Vec3 ZeminHizala(Vec3 duz);

    /// Makes one more enemy now, if the hard cap allows.
    void ZorlaSpawn();
    /// The same at a given place. Returns whether one was made.
    bool UretKonumda(Vec3 poz);
    /// The same for one template of the roster, scaled, and never a variant.
    Ref<Object> KopyaUret(Ref<Object> sablon, Vec3 poz, float olcek);
    /// Makes an elite near the player, with factors on its health, damage, size and speed. It is
    /// neither pooled nor capped.
    Ref<Object> ElitUret(float hpCarp, float hasarCarp, float boyCarp, float hizCarp,
                         std::string_view isim);
    /// Pays for the death of an ordinary enemy.
    void NormalOlum(const HavuzluDusman& hd) const;

private:
    using Skinler = std::vector<Ref<SkinnedRenderer>>;

    /// The parts of an entry of `canlilar` that the upkeep reads, found once and then held.
    struct CanliParcalari {
        int id = 0;  ///< The entry's object.
        Ref<HealthSystem> can;
        Ref<HavuzluDusman> havuzlu;
    };

    void onCreate() override;
    void onUpdate() override;

    Vec3 OyuncuHiz();
    bool YerVar() const;

    /// One ordinary enemy. The row and the place are drawn unless they are forced.
    Ref<Object> Uret(const Kayit* kayitZorla = nullptr, std::optional<Vec3> konumZorla = {});
    Ref<HavuzluDusman> HavuzluUret(Ref<Object> sablon, Vec3 poz);
    static Ref<Object> PasifUret(Ref<Object> sablon, Vec3 poz);
    void NormalOlumIsle(SonsuzMod& mod, Vec3 p, int tabanHP, float mutElmas) const;

    void Bakim(const SonsuzMod& mod);
    CanliParcalari TutulanParcalar(Object& enemy, std::size_t& sira) const;
    void OncedenGetir(std::size_t sira) const;
    void OncedenGetirParcalar(std::size_t sira) const;
    void SinirButcesi(Object& g, HavuzluDusman* hd, const Frustum& duzlem, Vec3 oyuncuPoz);
    void LodSec(HavuzluDusman& hd, Vec3 kamPoz, bool zorla) const;
    static bool Gorunur(const Object& g);
    const Skinler& OnbellektekiSkinler(Object& g);
    void OnbellekBakimi();
    static void AnimatorKurallari(const Object& go);
    static void ZarfVeLodKur(HavuzluDusman& hd);

    float sayac = 0;  ///< Counts down to the next spawn.
    Ref<SonsuzDusmanHavuzu> havuz;
    Ref<CharacterController> oyuncuGovde;
    bool oyuncuGovdeArandi = false;
    /// The skins of the enemies that the pool does not know.
    std::unordered_map<Ref<Object>, Skinler> _meshOnbellek;
    float _onbellekSayac = 0;
    /// Beside `canlilar` as the last upkeep left it, entry by entry, and the list that the next
    /// fills in its place.
    std::vector<CanliParcalari> parcalar;
    std::vector<CanliParcalari> parcaTampon;
    /// The healths of the enemies that died since the last upkeep: only these does it read to
    /// know the dead, where it read every entry's.
    std::vector<int> olenler;
};

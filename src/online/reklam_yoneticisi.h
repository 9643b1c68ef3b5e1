/// Ad manager: shows the rewarded ads that the player asks for, and the interstitials between runs.
///
/// Around every ad it silences the game, and afterwards restores the sound and the time scale. It
/// never freezes the game itself: a caller that wants that holds a pause of its own.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/ads.h"

class ReklamYoneticisi : public Component {
public:
    /// Told, exactly once, whether the reward was earned. Seconds may pass first, so capture
    /// handles, not `this`.
    using Sonuc = std::function<void(bool)>;

    /// Where the ads come from: the game's own card, unless set before creation.
    Shared<services::AdNetwork> ag;

    /// The one manager, made on first use. It survives scene loads.
    static Ref<ReklamYoneticisi> I();
    /// Start-up hook, after the first scene.
    static void ErkenKur();

    /// Shows a rewarded ad, waiting a few seconds behind a curtain if none is loaded. `yer` names
    /// the placement for analytics.
    static void Oynat(const std::string& yer, Sonuc bitti);
    static void Oynat(Sonuc bitti);
    /// May show an interstitial, on every `periyot`-th call for this placement. `devam` runs
    /// exactly once: after the ad, or at once when there is none.
    static void GecisGoster(const std::string& yer, int periyot, std::function<void()> devam);

    /// Whether a rewarded ad can be shown now.
    bool Hazir() const;

    /// Silences and pauses all sound, or gives it back. Calls do not nest.
    static void SesiKes(bool kes);
    /// Runs `gorev` in the manager's next update. Safe from any thread.
    static void AnaThreadaAl(std::function<void()> gorev);

private:
    struct OdulluGosterim;
    struct GecisGosterimi;

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void SdkHazirlandi();

    void OndenYukle();
    void OdulluYuklendi(const services::Result<Shared<services::Ad>>& sonuc);
    Sequence GecikmeliYenidenDene();
    Sequence HazirlaVeOynat(Sonuc bitti);
    void GercekReklamiOynat(Sonuc bitti);
    void OdulGeldi(Shared<OdulluGosterim> gosterim);
    void OdulluKapandi(Shared<OdulluGosterim> gosterim);
    void OdulluGosterilemedi(Shared<OdulluGosterim> gosterim, const std::string& hata);
    Sequence OdulBekle(Shared<OdulluGosterim> gosterim);
    void OdulluyuCoz(OdulluGosterim& gosterim, bool odul);

    void GecisYukle();
    void GecisYuklendi(const services::Result<Shared<services::Ad>>& sonuc);
    bool GecisUygun(const std::string& yer) const;
    bool GecisOynat(std::function<void()> devam);
    void GecisGosterilemedi(Shared<GecisGosterimi> gosterim, const std::string& hata);
    void GecisiCoz(Shared<GecisGosterimi> gosterim);

    bool sdkHazir = false;
    Shared<services::Ad> reklam;
    bool yukleniyor = false;
    bool oynuyor = false;
    Shared<services::Ad> gecis;
    bool gecisYukleniyor = false;
    bool gecisOynuyor = false;
    float oyunSnBirikim = 0;  ///< Play time not yet added to the stored total.
};

/// The HUD: health, armour, ammunition, keys, the message line, and the screens that end a level.
///
/// The scene supplies the parts. Any of them may be missing, and is then skipped.
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "platform/scene/component.h"

#include <optional>
#include <set>

class Image;
class Label;

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<Label> healthText;
    Ref<Label> armorText;
    Ref<Label> ammoText;
    Ref<Label> weaponNameText;  ///< When empty, that of the child "WeaponName".
    Ref<Image> hitMarker;
    Ref<Image> lowHealthOverlay;
    int lowHealthThreshold = 30;
    Ref<Label> messageText;
    float messageDuration = 2;
    Ref<Image> damageFlash;
    float flashFadeSpeed = 2.5f;  ///< Alpha a second.
    Ref<Image> amberSigilIcon;
    Ref<Image> cobaltSealIcon;
    Ref<Image> verdantCoreIcon;
    Ref<Object> deathPanel;          ///< Only for when there is no `OlumEkrani`.
    Ref<Object> levelCompletePanel;  ///< When empty, the graded summary is built instead.
    Ref<Label> levelStatsText;

    /// Translates the text and shows it for a moment of game time, in place of any other. Only
    /// while a held message shows, it waits instead (see `ShowHeldMessage`).
    void ShowMessage(std::string_view msg);
    /// Shows the message as `ShowMessage` does, but holds the line for the message's whole time,
    /// so that it is read: a boss's turns come amid pickups, lava and elites, each of which has a
    /// message of its own. Another held message still takes its place. An ordinary message that
    /// comes meanwhile waits, and the latest of them is shown for its own time when the held one
    /// has had its time.
    void ShowHeldMessage(std::string_view msg);
    /// Shows the message as `ShowMessage` does, if there is a HUD.
    static void Announce(std::string_view msg);
    /// Shows the message as `ShowHeldMessage` does, if there is a HUD.
    static void AnnounceHeld(std::string_view msg);
    /// Takes the message off at once, with any that waits. A screen that freezes the game calls
    /// it, as a message's time would never run out behind it.
    void ClearMessage();
    void UpdateHealthArmor(int health, int armor);
    /// A negative count or reserve is not shown. Cheap when nothing has changed.
    void UpdateWeaponInfo(std::string_view weaponName, int ammoCount, int reserve);
    void UpdateKeyIcons(const std::set<DoorAndKeySystem::KeyType>& keys);
    void FlashDamage();
    void ShowHitMarker();
    void ShowDeathScreen();
    void ShowLevelComplete(int kills, int secrets, int totalSecrets);

private:
    void onCreate() override;
    void onUpdate() override;
    void ApplyHudStyle();
    void SetOverlayAlpha(float alpha);
    /// Narrows the message line, about its middle, so that it keeps clear of what lies beside it
    /// in its rows, such as the style meter's labels: it wraps onto more lines instead. What it
    /// still crosses, such as a compass across its middle, it steps down beneath, not too far.
    void FitMessage();
    void StartMessage(std::string msg, bool held);
    Sequence MessageRoutine(std::string msg, bool held);

    SequenceHandle messageRoutine;
    bool messageHeld = false;
    std::optional<std::string> waitingMessage;  ///< Came while a held one showed.
    float flashAlpha = 0;
    float hitMarkerTimer = 0;
    bool lowHealth = false;
    int shownAmmo = std::numeric_limits<int>::min();
    int shownReserve = std::numeric_limits<int>::min();
    std::string shownWeapon;
    std::optional<float> messageWidth;  ///< As the scene made the line.
    float messageDrop = 0;              ///< How far it has stepped down, in canvas units.
};

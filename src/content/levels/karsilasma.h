/// An encounter: a group of enemies in waves, and an ambush held back for something else to show.
/// The first wave sleeps in its wake zone; each further wave waits, switched off, until the one
/// before it is dead, and then comes for the player.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class Karsilasma : public Component {
public:
    /// Each wave's enemies. All but the first stay inactive until their turn.
    std::vector<std::vector<Ref<Object>>> dalgalar;
    /// Inactive enemies that another piece shows, such as a chain post as it breaks. Once shown,
    /// they come for the player.
    std::vector<Ref<Object>> pusu;

    /// True once every enemy of every wave is dead or gone.
    bool Temizlendi() const;
    /// True once the ambush has been shown and is dead or gone.
    bool PusuTemizlendi() const;
    int Dalga() const { return dalga; }

private:
    void onStart() override;
    void onUpdate() override;

    bool DalgaBitti(int indeks) const;
    void DalgayiUyandir(int indeks);

    int dalga = 0;
    bool pusuGosterildi = false;
};

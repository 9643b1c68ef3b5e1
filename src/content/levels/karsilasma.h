/// An encounter: a group of enemies in waves. The first wave sleeps where it was placed until the
/// player comes near or hurts one; each further wave waits, switched off, for the one before it.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class Karsilasma : public Component {
public:
    float uyanmaYaricapi = 12;  ///< From this object's position.
    /// Each wave's enemies. All but the first stay inactive until their turn.
    std::vector<std::vector<Ref<Object>>> dalgalar;

    bool Uyandi() const { return uyandi; }
    /// True once every enemy of every wave is dead or gone.
    bool Temizlendi() const;
    int Dalga() const { return dalga; }

private:
    void onStart() override;
    void onUpdate() override;

    bool OyuncuYakin() const;
    bool DalgaBitti(int indeks) const;
    bool BiriHasarAldi() const;
    void DalgayiUyandir(int indeks);

    Ref<Object> oyuncu;
    bool uyandi = false;
    int dalga = 0;
};

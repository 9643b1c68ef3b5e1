/// Language selector: three flags in the main menu's corner. Choosing one reloads the scene.
#pragma once

#include "platform/scene/component.h"

class Image;

class DilSecici : public Component {
private:
    void onStart() override;
    void Tazele();
    void DiliDegistir(int kod);

    std::array<Ref<Image>, 3> bayraklar;   ///< By `Dil::Kod`.
    std::array<Ref<Image>, 3> cerceveler;  ///< The gold frame of each, shown on the chosen one.
};

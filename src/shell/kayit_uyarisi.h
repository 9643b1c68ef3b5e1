/// Tells the player, on the main menu, which stored files could not be read and were set aside
/// for a new start, and where they now are: without it the player would see only the gold gone.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class Label;

class KayitUyarisi : public Component {
public:
    /// The notice's lines for what was set aside in this launch so far, or none.
    static std::vector<std::string> Satirlar();
    /// Forgets what it has told, as a new launch has nothing to tell.
    static void Unut();

private:
    void onStart() override { Yenile(); }
    void onUpdate() override;
    void Yenile();

    Ref<Label> yazi;
    float sayac = 0;
};

/// Chapter-exit card: the hero's closing thought, shown on black before the level's summary.
#pragma once

#include "platform/scene/component.h"

class Label;

class BolumCikisKarti : public Component {
public:
    static inline Ref<BolumCikisKarti> Instance;

    std::string metin;  ///< When empty, the level's own line.
    float sure = 3.2f;  ///< Seconds that it stays fully visible.

    /// Plays in real time, and then calls `onBitti`.
    Sequence Goster(int level, std::function<void()> onBitti);
    /// A level's closing line, translated.
    static std::string Varsayilan(int level);

private:
    void onCreate() override { Instance = this; }
    /// Follows the window while the card is up.
    void onUpdate() override { Sigdir(); }
    void Sigdir() const;

    Ref<Label> kart;
};

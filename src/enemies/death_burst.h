/// A small death effect: a handful of cubes that fly out, fall and shrink away.
#pragma once

#include "platform/scene/component.h"

class DeathBurst : public Component {
public:
    int shardCount = 10;
    Color shardColor{0.55f, 0.1f, 0.1f};
    float burstSpeed = 5;
    float shardLife = 0.7f;

    /// Plays a pooled burst. False when the template is missing or is not a burst.
    static bool HavuzdanOynat(Ref<Object> prefab, Vec3 position);
    /// Start-up hook.
    static void HavuzSifirla();

private:
    struct Shard {
        Ref<Object> cube;
        Vec3 velocity{0};
    };

    void onStart() override;
    void onEnable() override { Launch(); }
    void onUpdate() override;
    void Launch();
    void Retire();

    std::vector<Shard> shards;
    float timer = 0;
    Ref<Object> kaynakPrefab;  ///< The template to whose pool it returns, if any.
};

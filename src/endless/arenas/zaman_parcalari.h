/// Time fragments: the stones that tumble round the hell plain's gate.
#pragma once

#include "platform/scene/component.h"

class ZamanParcalari : public Component {
public:
    Vec3 merkez{0};
    std::vector<Ref<Object>> parcalar;

private:
    void onUpdate() override;
};

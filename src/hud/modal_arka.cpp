#include "hud/modal_arka.h"

#include "platform/ui/builder.h"

namespace {

int siraNo(const Ref<Object>& object)
{
    const Ref<Object> parent = object->parent();
    if (!parent)
        return -1;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) == object)
            return i;
    }
    return -1;
}

}  // namespace

void ModalArka::Tak(Ref<Object> sayfa)
{
    if (!sayfa)
        return;
    if (const Ref<ModalArka> var = sayfa->get<ModalArka>()) {
        var->Yerlestir();
        return;
    }
    if (!sayfa->parent()) {
        // A page that is a canvas of its own holds its backdrop as its first child.
        ui::image(sayfa, "ModalArka", renk).stretch().behind();
        sayfa->add<ModalArka>();
        return;
    }
    const Ref<Object> arka =
        ui::image(sayfa->parent(), sayfa->name + "_Arka", renk).stretch().object();
    arka->setActive(sayfa->isActiveSelf());
    const Ref<ModalArka> yeni = sayfa->add<ModalArka>();
    yeni->arka = arka;
    // At once, so that no frame draws the backdrop over its page.
    yeni->Yerlestir();
}

void ModalArka::Goster(bool acik)
{
    if (arka)
        arka->setActive(acik);
}

void ModalArka::onDestroy()
{
    if (arka)
        destroy(arka);
}

void ModalArka::Yerlestir()
{
    if (!arka || arka->parent() != object()->parent())
        return;
    const int sayfaSirasi = siraNo(object());
    if (siraNo(arka) != sayfaSirasi - 1)
        arka->setSiblingIndex(sayfaSirasi > siraNo(arka) ? sayfaSirasi - 1 : sayfaSirasi);
}

/// A page is brought to the front when it opens; its backdrop follows it there.
void ModalArka::onLateUpdate()
{
    Yerlestir();
}

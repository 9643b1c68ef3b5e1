/*
 * Creates the compass object and fills in its two targets before handing the component back.
 */
#include "content/levels/objective_compass.h"

#include "campaign/story/hedef_pusula.h"

namespace level {

Ref<HedefPusula> addObjectiveCompass(Vec2 lift, Vec3 exit)
{
    return Object::create("HedefPusula")->add<HedefPusula>([&](HedefPusula& it) {
        it.asansorNoktasi = lift;
        it.cikisNoktasi = exit;
    });
}

}  // namespace level

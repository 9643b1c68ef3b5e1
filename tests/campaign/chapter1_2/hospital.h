/// A bare hospital for tests of its mechanics: a HUD with its message line, the alarm, wards of
/// enemies, and a lift whose cabin, doors and zone are plain colliders.
#pragma once

#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "hud/ui_manager.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/arena.h"

class Hospital : public Arena {
protected:
    void addHud()
    {
        canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    }

    /// Its blows land for nothing, so that a test counts only the damage it deals itself.
    static void harmless(Object& /*enemy*/, EnemyAI& brain) { brain.attackDamage = 0; }

    static Ref<AlarmOlayi> addAlarm() { return Object::create("Alarm")->add<AlarmOlayi>(); }

    /// A ward at `door`, facing `yaw`, with `count` zombies standing inside it, 2 m behind the
    /// door, and its exit point 3 m out.
    static Ref<KilitliOda> addWard(Vec3 door, float yaw, int count)
    {
        const Ref<Object> ward = Object::create("Kogus");
        ward->setPose(door, euler(0, yaw, 0));
        const Ref<Object> leaf = Object::create("Kapi", ward);
        leaf->setLocalPosition({0, 1.5f, 0});
        leaf->add<BoxCollider>()->setSize({2, 3, 0.2f});
        const Ref<Object> exit = Object::create("Cikis", ward);
        exit->setLocalPosition({0, 0, 3});
        const Ref<Light> inside = Object::create("IcIsik", ward)->add<Light>();
        std::vector<Ref<Object>> zombies;
        for (int i = 0; i < count; ++i) {
            const Vec3 feet = ward->toWorldPoint({static_cast<float>(i) - 1.5f, 0, -2});
            zombies.push_back(addEnemy(feet, harmless)->object());
        }
        return ward->add<KilitliOda>([&](KilitliOda& room) {
            room.kapi = leaf;
            room.cikisNoktasi = exit;
            room.icIsik = inside;
            room.zombiler = zombies;
        });
    }

    /// A cabin at (0, 0.2, 6) whose doors face −z, towards the player at the origin.
    Ref<Elevator> addLift()
    {
        const Ref<Object> cabin = Object::create("Kabin");
        cabin->setPosition(liftFloor);
        const Ref<Object> floorSlab = Object::create("Taban", cabin);
        floorSlab->setLocalPosition({0, -0.1f, 0});
        floorSlab->add<BoxCollider>()->setSize({2.6f, 0.2f, 2.6f});
        const auto leaf = [&](std::string name, float x) {
            const Ref<Object> it = Object::create(std::move(name), cabin);
            it->setLocalPosition({x, 1.2f, -1.3f});
            it->add<BoxCollider>()->setSize({1.3f, 2.4f, 0.1f});
            return it;
        };
        const Ref<Object> zoneObject = Object::create("Bolge", cabin);
        zoneObject->setLocalPosition({0, 1.2f, 0});
        const Ref<BoxCollider> zone = zoneObject->add<BoxCollider>([](BoxCollider& box) {
            box.setSize({2.4f, 2.4f, 2.4f});
            box.setTrigger(true);
        });
        return Object::create("Asansor")->add<Elevator>([&](Elevator& lift) {
            lift.kabin = cabin;
            lift.solKapi = leaf("SolKapi", -0.65f);
            lift.sagKapi = leaf("SagKapi", 0.65f);
            lift.tetikBolge = zone;
        });
    }

    static Ref<ParcaYuvasi> addSlot(Ref<Elevator> lift, ParcaYuvasi::Tur kind)
    {
        return Object::create("Yuva")->add<ParcaYuvasi>([&](ParcaYuvasi& slot) {
            slot.tur = kind;
            slot.asansor = lift;
        });
    }

    void stepIntoTheLift() const { player->setPosition(liftFloor); }

    /// The button's press, as a finger would give it.
    static void pressGoUp(Ref<Elevator> lift)
    {
        ASSERT_TRUE(lift->Buton());
        lift->Buton()->get<Button>()->click();
    }

    std::string liftLine(Ref<Elevator> lift) const
    {
        const Ref<Label> line = lift->MesajYazisi();
        return line && line->object()->isActive() ? line->text : "";
    }

    static constexpr Vec3 liftFloor{0, 0.2f, 6};

    Ref<Object> canvas;
    Ref<Label> message;
};

/*
 * Turns a table of gun designs into resources: for each gun a model to hold, two icons and a still
 * display model. Registration walks the table and hands over closures that carry the gun's name;
 * when one runs, it looks the gun up by that name, and the first lookup makes the gun and keeps it
 * for later ones. The held model is built part by part so that its pieces can move, and its rig is
 * added last because it finds those pieces by name.
 */
#include "content/weapons/armoury.h"

#include "content/weapons/arms.h"
#include "content/weapons/gun_icon.h"
#include "content/weapons/gunsmith.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "platform/animation/clip.h"
#include "platform/core/text.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"
#include "player/weapon_polish_rig.h"

namespace weapons {
namespace {

struct Design {
    std::string_view name;
    Gun (*make)();
};

// The names are lookup keys and also form the resource paths, so each must be unique and a rename
// changes the paths.
constexpr Design designs[] = {
    {"Rust Pistol", rustPistol},
    {"Coil Spitter", coilSpitter},
    {"Grave Bore", graveBore},
    {"Ash Repeater", ashRepeater},
    {"Rift Cannon", riftCannon},
    {"Iron Judge", ironJudge},
    {"Twin Fang", twinFang},
    {"Zivo Tube", zivoTube},
    {"Tostoparlak", tostoparlak},
    {"Nail Driver", nailDriver},
    {"Flamethrower", flamethrower},
    {"Red Tithe", redTithe},
    {"Hush", hush},
};

constexpr Int2 iconSize{96, 48};
constexpr Int2 shopIconSize{160, 80};

Ref<Object> addPart(const GunPart& part, Vec3 origin, Ref<Object> parent)
{
    static const Shared<Material> metal = viewMaterial("GunMetal");
    // The mesh is shifted so that the pivot is the object's own origin, and turning the object
    // turns it about the pivot. With the pivot at z 0.10 and the gun's origin at 0.04, a vertex at
    // 0.15 is stored at 0.05 and the object sits at 0.06, which puts the vertex at 0.11 from the
    // origin.
    const Ref<Object> object = createModel(part.solid.at(-part.pivot).weathered().mesh(part.name),
                                           part.name, parent, metal);
    object->setLocalPosition(part.pivot - origin);
    return object;
}

/// A track that moves an object `travel` times each of the evenly spread `amounts`.
AnimationTrack slideTrack(Ref<Object> object, Vec3 travel, std::initializer_list<float> amounts)
{
    // The track keeps the object's name and offsets from its present position, so name and place
    // the object first.
    AnimationTrack track{.target = object->name};
    for (const float amount : amounts)
        track.positions.push_back(object->localPosition() + travel * amount);
    return track;
}

/// The rig draws a slide along its parent's +x, so the slide rides in a carriage on a turned rail.
void rigAutomatic(Ref<Object> body, WeaponPolishRig& rig)
{
    const Ref<Object> rail = Object::create("Rail", body);
    rail->setLocalRotation(euler(0, 90, 0));
    rig.movingUpper = Object::create("Carriage", rail);
    body->findChild("Slide")->setParent(rig.movingUpper);
    rig.feedBlock = body->findChild("Magazine");
    // Both lists have eleven keys, so they stay in step: the magazine is home at the eighth, and
    // the slide is pulled at the ninth.
    rig.reloadPose->tracks = {
        slideTrack(rig.feedBlock, {0, -0.2f, -0.03f}, {0, 0, 0.1f, 1, 1, 1, 0.5f, 0, 0, 0, 0}),
        slideTrack(rig.movingUpper, axis::right * 0.03f, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0})};
}

void rigBreakAction(Ref<Object> body, WeaponPolishRig& rig)
{
    rig.breakAction = true;
    rig.breechPivot = body->findChild("Barrels");
    AnimationTrack tipping{.target = rig.breechPivot->name};
    for (const float degrees : {0.0f, 26.0f, 32.0f, 32.0f, 32.0f, 32.0f, 0.0f, 0.0f})
        tipping.rotations.push_back(euler(degrees, 0, 0));
    rig.reloadPose->tracks = {tipping};
}

void buildGun(Ref<Object> root, const Gun& gun)
{
    const Ref<Object> body = addPart({"Body", gun.body, gun.origin}, gun.origin, root);
    for (const GunPart& part : gun.parts)
        addPart(part, gun.origin, body);
    Object::create(gun.muzzleName, body)->setLocalPosition(gun.muzzle - gun.origin);
    // Such a gun gets no rig and no reload clip here.
    if (gun.mechanism == Mechanism::ByPartNames)
        return;

    const Ref<WeaponPolishRig> rig = body->add<WeaponPolishRig>();
    // The clip must exist before either function below fills in its tracks.
    rig->reloadPose = std::make_shared<AnimationClip>();
    if (gun.mechanism == Mechanism::Automatic)
        rigAutomatic(body, *rig);
    else
        rigBreakAction(body, *rig);
}

void registerIcon(const std::string& path, std::string_view gunName, Int2 size)
{
    // The closure copies the view, not the characters, so the name must outlive it; those from the
    // table do.
    resources::add<Sprite>(path,
                           [=] { return Sprite::create(paintIcon(gunNamed(gunName), size)); });
}

}  // namespace

const Gun& gunNamed(std::string_view name)
{
    static std::array<std::optional<Gun>, std::size(designs)> made;
    const auto design = std::ranges::find(designs, name, &Design::name);
    if (design == std::end(designs))
        throw std::invalid_argument(fmt::format("There is no model of the gun \"{}\"", name));
    // The two arrays share indices: "Grave Bore" is third in the table and uses slot 2. Slots
    // never move, so returned references stay valid.
    std::optional<Gun>& gun = made[design - std::begin(designs)];
    if (!gun)
        gun = design->make();
    return *gun;
}

kit::Solid assembled(const Gun& gun)
{
    // Moving parts are modelled where they sit; a pivot only says what a part turns about.
    kit::Solid model = gun.body;
    for (const GunPart& part : gun.parts)
        model += part.solid;
    return model;
}

}  // namespace weapons

void registerWeapons()
{
    using namespace weapons;
    for (const Design& design : designs) {
        const std::string_view name = design.name;
        resources::addTemplate(fmt::format("Weapons/{}", name),
                               [name](Ref<Object> root) { buildGun(root, gunNamed(name)); });
        registerIcon(SonsuzSilahGorev::IkonYolu(name), name, iconSize);
        // Spaces are dropped here only: "Rust Pistol" becomes "MagazaIkon/RustPistol".
        registerIcon("MagazaIkon/" + text::replace(name, " ", ""), name, shopIconSize);
        resources::addTemplate(fmt::format("SilahSergi/{}", name), [name](Ref<Object> root) {
            const kit::Solid model = assembled(gunNamed(name)).scaled(displayScale).weathered();
            createModel(model.mesh(std::string(name)), "Model", root, Material::lit());
        });
    }
    resources::addTemplate("Weapons/WeaponHands", buildWeaponHands);
    resources::addTemplate("Weapons/FinisherArms", buildFinisherArms);
    resources::addTemplate("Weapons/Axe", buildAxe);
    resources::addTemplate("Weapons/MuzzleFlash", buildMuzzleFlash);
}

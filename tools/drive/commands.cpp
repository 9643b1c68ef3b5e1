/*
 * Carries out the commands of a script on the running game: each function reads its words from
 * Arguments in the order of the line and acts through the Driver. Input is injected first and then
 * seen by the game in a driver.step(), so the place and number of the steps decide what the game
 * notices. A command that cannot do its work ends in failCommand, and the lines after it count on
 * its not returning, as where they dereference what was just found missing. The count in
 * driver.restartsLeft outlives a single command: one command sets it and later autoplay commands
 * use it up. The table pairs names and help with the functions, and commands() is the way to it
 * from outside.
 */
#include "tools/drive/commands.h"

#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/scene/frame.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "tools/drive/aim.h"
#include "tools/drive/bot.h"
#include "tools/drive/contact_sheet.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
#include "tools/drive/game_state.h"
#include "tools/drive/monkey.h"
#include "tools/drive/profile.h"
#include "tools/drive/saves.h"
#include "tools/drive/screen_search.h"
#include "tools/drive/short_cuts.h"

#include <fmt/ranges.h>

#include <cctype>

namespace {

void load(Driver& driver, Arguments& arguments)
{
    if (!scenes::load(arguments.word()))
        failCommand("there is no such scene");
    // One frame ends with the load, and the next runs the new scene's starts.
    driver.step();
    driver.step();
}

void waitFor(Driver& driver, Arguments& arguments)
{
    driver.wait(arguments.number());
}

void tap(Driver& driver, Arguments& arguments)
{
    // The rest of the line, blanks included, is the name, so a label of several words needs no
    // marks around it.
    const std::string name = arguments.text();
    const std::optional<Vec2> point = findTapPoint(name);
    if (!point)
        failCommand("{}", whyNotTappable(name));
    driver.tap(*point);
}

/// Fractions from the bottom left, or the place of a UI object as `tap` finds it.
Vec2 touchPoint(Arguments& arguments)
{
    const std::string rest = arguments.text();
    // The first character alone decides: a digit, a dot or a minus means two numbers, so an object
    // whose name begins with one of these cannot be touched by name here. The cast is needed
    // because isdigit is undefined for a negative char, which a byte of a non-ASCII name can be.
    if (!rest.empty() &&
        (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.' || rest[0] == '-')) {
        // text() has already taken the rest of the line, so the numbers are read from a parser of
        // their own. On a screen of 800 by 600, "0.25 0.5" becomes the point 200, 300.
        Arguments numbers(rest);
        return numbers.vec2() * screen::size();
    }
    const std::optional<Vec2> point = findTapPoint(rest);
    if (!point)
        failCommand("{}", whyNotTappable(rest));
    return *point;
}

/// One or more fingers, parted by semicolons, all of which move in the same frame.
void touch(Driver& driver, Arguments& arguments)
{
    struct Move {
        int finger;
        std::string action;
        Vec2 point;
    };
    // Every part is parsed and checked before a finger is injected, so a mistake in the second
    // part does not leave the first one half done.
    std::vector<Move> moves;
    const std::string all = arguments.text();
    // In "0 down A;1 up B" the semicolon is at 8 and the length is 15: the first part is 0 to 8,
    // the second 9 to 15, and begin then becomes 16, which ends the loop. Without the clamp to the
    // size, a last part that finds no semicolon would set end to npos, and end + 1 would wrap to 0
    // and start over.
    for (size_t begin = 0, end = 0; begin <= all.size(); begin = end + 1) {
        end = std::min(all.find(';', begin), all.size());
        Arguments one(std::string_view(all).substr(begin, end - begin));
        const int finger = one.integer();
        const std::string action = one.word();
        if (finger < 0 || (action != "down" && action != "move" && action != "up"))
            failCommand("expected an id from 0, then down, move or up");
        // All parts share one step, so the game would not have run between two moves of the same
        // finger.
        if (std::ranges::find(moves, finger, &Move::finger) != moves.end())
            failCommand("finger {} moves twice in one frame", finger);
        moves.push_back({finger, action, touchPoint(one)});
    }

    // An "up" takes the move branch as well and is then released, so the finger lifts at the point
    // given and not where it last was.
    for (const Move& move : moves) {
        if (move.action == "down")
            inject::press(move.finger, move.point);
        else
            inject::move(move.finger, move.point);
        if (move.action == "up")
            inject::release(move.finger);
    }
    driver.step();
}

/// As a thumb swipes the look area: strokes of a few frames each, until the view points at these
/// angles. Sticky aim near an enemy shortens a stroke, so it looks again after each one.
void turn(Driver& driver, Arguments& arguments)
{
    // Ids are shared with `touch`, so a script must not be holding this finger down when it turns
    // the view.
    constexpr int finger = 9;
    constexpr int mostStrokes = 12;
    constexpr float longestStroke = 300;
    constexpr float pixelsPerFrame = 40;
    constexpr float closeEnough = 0.5f;
    const Vec2 angles = arguments.vec2();
    const Ref<MobileLookController> look = playerPart<MobileLookController>();
    if (!look)
        failCommand("this scene has no player");

    // Right of the middle and halfway up; the stroke works only if this point lies in the look
    // area. On a screen 1920 wide it is at 1440, and the longest stroke keeps x between 1140 and
    // 1740.
    const Vec2 start = screen::size() * Vec2(0.75f, 0.5f);
    for (int stroke = 0; stroke < mostStrokes; ++stroke) {
        // Measured afresh from the view before each stroke, so whatever the last one fell short or
        // overshot is made up by the next.
        const Vec2 left = turnTo(*look, angles);
        if (length(left) < closeEnough)
            return;
        Vec2 drag = dragFor(*look, left);
        // Both axes shrink by the same factor, which keeps the stroke's direction: a drag of 600,
        // 0 becomes 300, 0, and the rest is left to later strokes.
        if (length(drag) > longestStroke)
            drag *= longestStroke / length(drag);
        // A drag of 300 pixels takes 8 frames of 37.5 each, since 7.5 is rounded up. The least of
        // one frame keeps the division below from dividing by zero.
        const int frames = std::max(1, ceilToInt(length(drag) / pixelsPerFrame));
        // The press has a frame to itself, so that the game knows where the finger started before
        // it moves.
        inject::press(finger, start);
        driver.step();
        for (int i = 1; i <= frames; ++i) {
            // Reckoned from the start rather than added up, so that the last frame, where i equals
            // frames, ends on the whole drag without gathered rounding.
            inject::move(finger, start + drag * (float(i) / float(frames)));
            driver.step();
        }
        // The lift also gets its frame; otherwise the next stroke's press of the same finger would
        // come before the game had seen it go.
        inject::release(finger);
        driver.step();
    }
    const Vec2 off = turnTo(*look, angles);
    failCommand("the view stays {:.1f}, {:.1f} degrees off", off.x, off.y);
}

void key(Driver& driver, Arguments& arguments)
{
    const std::string name = text::toLower(arguments.word());
    const bool down = arguments.either("down", "up");
    // These two also act on the open text field, on the way down only, so that a down and an up
    // together erase or submit once. They still go on to the desk as ordinary keys below.
    if (down && name == "backspace")
        inject::erase();
    if (down && name == "return")
        inject::submit();
    driver.desk().onKey(name == "esc" ? "escape" : name, down);
    driver.step();
}

void mouse(Driver& driver, Arguments& arguments)
{
    const Vec2 delta = arguments.vec2();
    // The desk is given both the new place and the step to it; the place is relative to wherever
    // the pointer is now, so repeated commands add up.
    driver.desk().onMouseMove(input::pointerPosition() + delta, delta);
    // A look finger comes down in one frame and moves in the next.
    driver.step();
    driver.step();
}

void type(Driver& driver, Arguments& arguments)
{
    inject::type(arguments.text());
    driver.step();
}

/// As when a phone's app goes to the background and comes back.
void focus(Driver& driver, Arguments& arguments)
{
    const bool focused = arguments.either("on", "off");
    if (!focused) {
        // Fingers are cancelled and the desk told before the game hears of the loss, so no touch
        // of the script is still held when it goes to the background.
        inject::cancelAll();
        driver.desk().onFocusLost();
    }
    frame::notifyFocus(focused);
    // Pause is the opposite of focus: "off" sends focus false and then pause true, "on" sends
    // focus true and then pause false.
    frame::notifyPause(!focused);
    driver.step();
}

void resize(Driver& driver, Arguments& arguments)
{
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the height could otherwise be read first.
    const int width = arguments.integer();
    screen::resize(width, arguments.integer());
    driver.step();
}

void requireDrawing()
{
    if (!render::isDrawing())
        failCommand("drawing is off (--no-drawing)");
}

void shot(Driver&, Arguments& arguments)
{
    requireDrawing();
    savePicture(*render::screenshot(), arguments.text());
}

// Ends a recording that the caller has started with audio::startRecording(). Having no mix and
// failing to write it are reported alike.
void saveRecording(std::string_view file)
{
    const Shared<AudioClip> mix = audio::stopRecording();
    if (!mix || !mix->saveWav(std::string(file)))
        failCommand("cannot record to {}", file);
}

void record(Driver& driver, Arguments& arguments)
{
    const std::string file = arguments.word();
    const float seconds = arguments.number();
    audio::startRecording();
    driver.wait(seconds);
    saveRecording(file);
}

/// A sound of the game's own, as it was made, to be measured or heard.
void clip(Driver&, Arguments& arguments)
{
    const std::string path = arguments.word();
    const std::string file = arguments.text();
    const Shared<AudioClip> sound = resources::load<AudioClip>(path);
    if (!sound)
        failCommand("there is no sound {}", path);
    if (!sound->saveWav(file))
        failCommand("cannot write {}", file);
}

void state(Driver& driver, Arguments&)
{
    driver.print(stateToKeep().dump());
}

void texts(Driver& driver, Arguments&)
{
    const std::vector<std::string> shown = ui::visibleTexts();
    driver.print(Json::array({shown.begin(), shown.end()}).dump());
}

bool isShown(std::string_view part)
{
    // A part of one text is enough, and case counts. An empty part is found in every text, so it
    // asks only whether the screen shows any text at all.
    return std::ranges::any_of(ui::visibleTexts(), [&](std::string_view shown) {
        return shown.find(part) != std::string_view::npos;
    });
}

/// Fails when two of the named UI objects are seen overlapping on the screen.
void expectApart(Arguments& arguments)
{
    std::vector<std::pair<std::string, Rect>> seen;
    while (!arguments.empty()) {
        const std::string name = arguments.word();
        const Ref<Object> object = findObject(name);
        if (!object)
            failCommand("there is no object {}", name);
        // An object that exists but is not seen has no bounds and drops out of the comparison, so
        // it cannot overlap anything; only a name without an object fails.
        if (const std::optional<Rect> bounds = ui::seenBounds(*object))
            seen.emplace_back(name, *bounds);
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        // Starting past i compares each pair once and no object with itself.
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const auto& [a, first] = seen[i];
            const auto& [b, second] = seen[j];
            // The corners of the shared area: the greater of the lows and the lesser of the highs.
            // Spans of 0 to 100 and 90 to 150 share 90 to 100, so 10 pixels; spans that are apart
            // give a negative size.
            const Vec2 low = glm::max(first.min(), second.min());
            const Vec2 high = glm::min(first.max(), second.max());
            // Both axes must overlap, and by more than half a pixel, so neighbours that share an
            // edge, or cross it by a rounding error, still count as apart.
            if (high.x - low.x > 0.5f && high.y - low.y > 0.5f)
                failCommand("{} ({:.0f}, {:.0f} to {:.0f}, {:.0f}) overlaps {} ({:.0f}, {:.0f} to "
                            "{:.0f}, {:.0f})",
                            a, first.min().x, first.min().y, first.max().x, first.max().y, b,
                            second.min().x, second.min().y, second.max().x, second.max().y);
        }
    }
}

void expect(Driver&, Arguments& arguments)
{
    const std::string field = arguments.word();
    // "apart", "text" and "no-text" are taken before the state is asked, so a state field of one
    // of these names could not be reached.
    if (field == "apart") {
        expectApart(arguments);
        return;
    }
    if (field == "text" || field == "no-text") {
        // One comparison serves both: "text" fails when the part is not shown, "no-text" when it
        // is.
        if (isShown(arguments.text()) != (field == "text"))
            failCommand("the screen shows {}", ui::visibleTexts());
        return;
    }
    const Json actual = stateField(field);
    const std::string op = arguments.word();
    if (!holds(actual, op, arguments.text()))
        failCommand("{} is {}", field, actual.dump());
}

void printTree(Driver& driver, const Object& object, int depth)
{
    std::vector<std::string> components;
    for (const Component* component : object.componentsView())
        components.push_back(
            fmt::format("{}{}", component->typeName(), component->isEnabled() ? "" : " (off)"));

    // A UI object is listed by its place on the screen, with a z of 0, and any other by its
    // position in the scene, so the two kinds of numbers are not to be compared.
    const Ref<UiRect> rect = object.get<UiRect>();
    const Vec3 at = rect ? Vec3(rect->screenPosition(), 0) : object.position();
    // The empty string padded to twice the depth makes the indent: four blanks at depth 2.
    driver.print(fmt::format("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f}) [{}]", "", depth * 2, object.name,
                             object.isActiveSelf() ? "" : " (inactive)", at.x, at.y, at.z,
                             fmt::join(components, ", ")));
    for (const Object* child : object.childrenView())
        printTree(driver, *child, depth + 1);
}

void tree(Driver& driver, Arguments& arguments)
{
    if (arguments.empty()) {
        for (const Ref<Object>& root : rootObjects())
            printTree(driver, *root, 0);
        return;
    }
    const std::string name = arguments.text();
    // The scene is searched first, inactive objects too, so a template is shown only when no
    // object has its name.
    Ref<Object> root = findObject(name, Search::IncludeInactive);
    if (!root)
        root = resources::loadTemplate(name);
    if (!root)
        failCommand("no object or template has that name");
    printTree(driver, *root, 0);
}

/// The free camera draws over the game's own, which goes on unaware of it.
void camera(Driver&, Arguments& arguments)
{
    constexpr const char* name = "FreeCamera";
    // The earlier free camera goes in either case, so a new one replaces it rather than joining
    // it, and the command without numbers is a plain removal.
    destroyNow(findObject(name));
    if (arguments.empty())
        return;

    const Ref<Object> eye = Object::create(name);
    // The place must be set before the eye is turned, as the direction to the second point depends
    // on where it stands.
    eye->setPosition(arguments.vec3());
    eye->lookAt(arguments.vec3());
    const Ref<Camera> lens = eye->add<Camera>();
    // Takes over the main camera's settings where there is one; otherwise the new camera keeps its
    // defaults.
    if (const Ref<Camera> main = Camera::main())
        lens->settings() = main->settings();
    lens->order = infinity;
}

void gallery(Driver& driver, Arguments& arguments)
{
    // Braces evaluate their values from left to right, unlike a call's arguments, so the subject
    // is surely read before the folder.
    GalleryRequest request{.subject = arguments.word(), .folder = arguments.word()};
    if (!arguments.empty())
        request.filter = arguments.text();
    for (const std::filesystem::path& sheet : makeGallery(driver, request))
        driver.print(sheet.string());
}

/// The bot's play of one frame. After a death, while the script allows it, the bot takes the death
/// screen's restart and goes on. False when the play has ended.
bool playFrame(Driver& driver)
{
    if (driver.bot().play(1.0f / float(Driver::framesPerSecond()), [&] { driver.step(); }))
        return true;
    // The play may also have ended for another reason than death, and then a living player, or
    // none, means that there is nothing to restart.
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    // Only a count of exactly zero forbids a restart. A negative one, as after `restarts -1`,
    // moves away from zero with each death and so sets no limit.
    if (driver.restartsLeft == 0 || !health || !health->IsDead())
        return false;
    --driver.restartsLeft;
    if (!driver.bot().restartAfterDeath([&] { driver.step(); }))
        failCommand("the death screen offers no restart");
    return true;
}

/// `autoplay SECONDS until FIELD OP VALUE` hands over for at most that long, and takes the game
/// back in the frame in which the state's field first holds: a script waits for what the bot
/// reaches, not for how long it takes. It fails when the time runs out first. `until text TEXT`
/// waits for a part of a visible text, as `expect text` reads it.
void autoplayUntil(Driver& driver, float seconds, Arguments& arguments)
{
    const std::string field = arguments.word();
    const bool text = field == "text";
    // A wait for text has no operator, so the words after "text" are all part of what is looked
    // for.
    const std::string op = text ? "" : arguments.word();
    const std::string expected = arguments.text();
    const float frame = 1.0f / float(Driver::framesPerSecond());
    const auto reached = [&] {
        return text ? isShown(expected) : holds(stateField(field), op, expected);
    };
    // The goal is tested before the first frame, so a condition that already holds plays nothing.
    for (float played = 0; !reached(); played += frame) {
        // The time is compared first, so that no frame is played once it has run out.
        const bool goesOn = played < seconds && playFrame(driver);
        // When the bot's play ends, the goal gets one more look, as the very frame that ended it
        // may have reached it; the loop's own test then leaves.
        if (goesOn || reached())
            continue;
        if (text)
            failCommand("the screen shows {} after {:.0f} s of play", ui::visibleTexts(), played);
        failCommand("{} is {} after {:.0f} s of play", field, stateField(field).dump(), played);
    }
}

void autoplay(Driver& driver, Arguments& arguments)
{
    const float seconds = arguments.number();
    // The second word is either a sound file or "until", so the two cannot be combined, and a
    // recording cannot be named "until".
    const std::string file = arguments.empty() ? "" : arguments.word();
    if (file == "until") {
        autoplayUntil(driver, seconds, arguments);
        return;
    }
    if (!file.empty())
        audio::startRecording();
    // With no restart to take, the bot plays the whole stretch in one call. Otherwise playFrame
    // must get control back after each frame, to notice a death and go on from it.
    if (driver.restartsLeft == 0) {
        driver.bot().play(seconds, [&] { driver.step(); });
    } else {
        // Frame by frame plays as one long play does.
        for (int left = roundToInt(seconds * float(Driver::framesPerSecond()));
             left > 0 && playFrame(driver); --left) {
        }
    }
    // Matches the start above, and also runs when the play ended early, so the file then holds a
    // shorter sound.
    if (!file.empty())
        saveRecording(file);
}

void keep(Driver&, Arguments& arguments)
{
    saves::keep(device::dataFolder(), arguments.text(), stateToKeep().dump());
}

void restarts(Driver& driver, Arguments& arguments)
{
    // Replaces what was left rather than adding to it, and holds for later autoplay commands until
    // the deaths use it up.
    driver.restartsLeft = arguments.integer();
}

void profile(Driver& driver, Arguments& arguments)
{
    driver.print(profilePlay(driver, arguments.number()).dump());
}

void survey(Driver& driver, Arguments& arguments)
{
    // Both numbers are read into variables before the call, to keep them in the order of the line.
    const float seconds = arguments.number();
    const float every = arguments.number();
    surveyPlay(driver, seconds, every, arguments.empty() ? "" : arguments.word());
}

void draw(Driver& driver, Arguments& arguments)
{
    requireDrawing();
    driver.print(drawnFrames(driver, arguments.number()).dump());
}

// clang-format off
constexpr Command table[] = {
    {"load",    "SCENE",                 "Loads a scene", load},
    {"wait",    "SECONDS",               "Steps that much real time", waitFor},
    {"tap",     "NAME",                  "Touches the UI object with that name or label", tap},
    {"touch",   "ID down|move|up X Y|NAME[; ID ...]", "X and Y are fractions from the bottom left", touch},
    {"turn",    "YAW PITCH",             "Swipes the look area until the view points there", turn},
    {"key",     "NAME down|up",          "w, space, shift, escape, mouse-left and so on", key},
    {"mouse",   "DX DY",                 "Moves the mouse by pixels, y up", mouse},
    {"type",    "TEXT",                  "Types into the open text field", type},
    {"focus",   "on|off",                "Sends the game to the background and back", focus},
    {"resize",  "WIDTH HEIGHT",          "Changes the screen's size", resize},
    {"shot",    "FILE.png",              "Saves the screen", shot},
    {"record",  "FILE.wav SECONDS",      "Steps, and saves the mixed sound", record},
    {"clip",    "PATH FILE.wav",         "Saves a sound of the game's resources", clip},
    {"state",   "",                      "Prints the game's state as JSON", state},
    {"texts",   "",                      "Prints the visible texts as JSON", texts},
    {"expect",  "FIELD OP VALUE",        "Also: expect text TEXT, expect no-text TEXT, expect apart NAME NAME...", expect},
    {"keep",    "DIR",                   "Copies the save, as the game last wrote it, for a later --data-from", keep},
    {"tree",    "[NAME]",                "Prints objects, or a template, with components", tree},
    {"camera",  "[X Y Z TO-X TO-Y TO-Z]", "Places a free camera, or removes it", camera},
    {"gallery", "SUBJECT DIR [FILTER]",  "creatures, weapons, props, icons, textures or a prefix", gallery},

    {"autoplay",     "SECONDS [FILE.wav | until FIELD OP VALUE | until text TEXT]", "A bot plays by touch, until death, the level's end, a new scene or the state's field holds, and records", autoplay},
    {"restarts",     "N",              "Lets the bot take the death screen's restart after that many deaths more", restarts},
    {"monkey",       "SECONDS",        "Random fingers, keys, back presses, focus losses and sizes, by the seed", monkey::play},
    {"leave",        "",               "Goes back to the main menu as a player would, by back presses and taps", monkey::leave},
    {"profile",      "SECONDS",        "Autoplays, and prints the frames' cost as JSON", profile},
    {"draw",         "SECONDS",        "Steps, drawing every frame, and prints the frames a second", draw},
    {"survey",       "SECONDS EVERY [LABEL]", "Autoplays to the play's end, or steps where there is no player, printing a profile of each stretch", survey},
    {"teleport",     "X Y Z",          "Moves the player", short_cuts::teleport},
    {"look",         "YAW PITCH",      "Turns the view; a positive pitch looks down", short_cuts::look},
    {"invulnerable", "on|off",         "Shields the player from all damage", short_cuts::invulnerable},
    {"hurt",         "N",              "Deals the player a hit", short_cuts::hurt},
    {"wound",        "NAME N",         "Deals a hit to the object of that name, a boss too", short_cuts::wound},
    {"clock",        "MINUTES",        "Sets the endless run's clock", short_cuts::clock},
    {"give",         "ID LEVEL [KIND]", "Raises an auto-weapon, ring or item to that level; KIND is auto, ring or item", short_cuts::give},
    {"arm",          "NAME",           "Unlocks a hand weapon and takes it up", short_cuts::arm},
    {"spawn",        "TEMPLATE COUNT [VARIANT]", "Puts creatures in front of the player; a variant is sniper, artillery, diver, quick, armoured, splitting or exploding", short_cuts::spawn},
    {"crowd",        "COUNT",          "Lets the endless horde keep that many more alive", short_cuts::crowd},
    {"stagger",      "METRES [NAME]",  "Stands the nearest enemy, or the nearest whose name begins so, that far in front and staggers it", short_cuts::stagger},
};
// clang-format on

}  // namespace

std::span<const Command> commands()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return table;
}

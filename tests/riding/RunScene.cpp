/*
 * Builds a small playable level out of plain objects, connects a level manager to them, loads the
 * bike from its prefab and runs one frame, so a test begins with a run already going. From there a
 * test moves the scene on by stepping the app, or reaches past the physics and hands trigger
 * callbacks straight to the rider's object. The constructor fills the pointers that the later
 * calls depend on, above all the rider, which the zone calls and the position query dereference
 * unchecked.
 */
#include "RunScene.h"

#include "cameras/SmoothFollow.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackDispatch.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/sdk/CameraShake.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/TestApp.h"

namespace crash_test {

using engine::GameObject;
using engine::Vector3;

namespace {

// The parent is attached first and the position written last, so attaching cannot disturb the
// position asked for.
GameObject* Place(const char* name, Vector3 position = {}, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent->transform());
    o->transform()->SetPosition(position);
    return o;
}

GameObject* Button(const char* name, GameObject* parent) {
    GameObject* o = Place(name, {}, parent);
    o->AddComponent<engine::Button>();
    return o;
}

engine::Slider* Marker(const char* name, GameObject* parent) {
    return Place(name, {}, parent)->AddComponent<engine::Slider>();
}

// Automatic play is switched off so that a source found playing was started by game code and not
// by its own creation.
engine::AudioSource* Sound(GameObject* o) {
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::AudioClip::Load("sounds/coin.ogg");
    return source;
}

// The lookup is dereferenced without a check, so the object must already carry a collider; those
// made by Box do.
engine::Collider& ColliderOf(GameObject& o) { return *o.GetComponent<engine::Collider>(); }

}  // namespace

RunScene::RunScene(int level) : app(nlohmann::json::object(), testing_support::RepoContent()) {
    // The index is static and has to be in place before the manager is created and the first frame
    // runs.
    game::Level_Selection::levelindex = level;

    // The slab is one unit thick and centred at -0.5, which puts its top at height 0. It reaches
    // 2000 units either way, well past the finish at 1000.
    GameObject* ground = Place("Ground", {0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->size = {4000.0f, 1.0f, 6.0f};

    GameObject* starts = Place("playerbikepos");
    Place("Start", {}, starts);
    GameObject* track = Place("Track");
    GameObject* checkpoints = Place("Checkpoints", {}, track);
    // The checkpoints stand at 100, 200, 300, 400 and 500, all ahead of the finish, and match the
    // five markers given to the manager.
    for (int i = 1; i <= 5; ++i) Place("CP", {100.0f * static_cast<float>(i), 0.0f, 0.0f}, checkpoints);
    finish = Place("Finish", {1000.0f, 0.0f, 0.0f});
    finish->tag = "Complete";
    finish->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // The holder is created by the inner call and so becomes the finish's first child; the camera
    // spot that follows becomes the second. Code that picks them by index depends on this order.
    fireworks = Place("Fireworks", {}, Place("FireworksHolder", {}, finish));
    fireworks->SetActive(false);
    Place("CameraSpot", {}, finish);

    GameObject* popups = Place("flip");
    popups->AddComponent<engine::Animator>();
    for (const char* name : {"BackFlip", "FrontFlip"}) {
        GameObject* popup = Place(name, {}, popups);
        // The popup gets its sound while still active and is hidden afterwards.
        Sound(popup);
        popup->SetActive(false);
    }

    camera = Place("Main Camera", {0.0f, 2.0f, -10.0f});
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::Animator>();
    GameObject* lens = Place("Lens", camera->transform()->position(), camera);
    lens->AddComponent<engine::Camera>();
    lens->AddComponent<engine::sdk::CameraShake>();

    hud = Place("HUD");
    failPanel = Place("LevelFailed");
    failPanel->SetActive(false);
    completePanel = Place("LevelComplete");
    completePanel->SetActive(false);

    GameObject* managerObject = Place("GameManager");
    manager = managerObject->AddComponent<game::GameManager>();
    manager->playerbikepos = starts;
    // The same track fills all thirty slots, so indexes 0 to 29 find an entry whichever level a
    // test picks.
    manager->levels.assign(30, track);
    manager->target_time_for_3_stars.assign(30, 60.0f);  // a star time for every level, as a real scene has
    manager->HUDPanel = hud;
    manager->LevelFailedPanel = failPanel;
    manager->LevelCompletepanel = completePanel;
    manager->mainCamera = camera;
    manager->throttleButton = Button("Throttle", hud);
    manager->brakeButton = Button("Brake", hud);
    manager->jumpButton = Button("Jump", hud);
    manager->pauseButton = Button("Pause", hud);
    manager->leftRightButton = Place("LeftRight", {}, hud);
    manager->leftButton = Button("Left", manager->leftRightButton);
    manager->rightButton = Button("Right", manager->leftRightButton);
    manager->playerDirection = Marker("Progress", hud);
    manager->checkpoint1 = Marker("Marker1", hud);
    manager->checkpoint2 = Marker("Marker2", hud);
    manager->checkpoint3 = Marker("Marker3", hud);
    manager->checkpoint4 = Marker("Marker4", hud);
    manager->checkpoint5 = Marker("Marker5", hud);
    manager->CompleteSound = Sound(Place("CompleteSound", {}, managerObject));
    manager->FireWorkSound = Sound(Place("FireWorkSound", {}, managerObject));

    bikeRoot = engine::Instantiate(engine::LoadPrefab("prefabs/bikes/bike0.json"));
    bike = bikeRoot->GetComponent<game::Motorcycle_Controller>();
    // The rider sits somewhere under the bike's root, so the search goes through the children; the
    // prefab must be instantiated first.
    rider = bikeRoot->GetComponentInChildren<game::BodyTrigger>();
    camera->AddComponent<game::SmoothFollow>()->target = bike->body->transform();

    // Everything above must be connected by now, because this is the first frame in which the
    // components run with the finished scene.
    Frames(1);
}

std::vector<std::string> RunScene::Events() {
    // Searching backwards from position 0 can match only at the very start, which makes it a
    // prefix test. A start event further down the list would stay.
    std::vector<std::string> events = app.Events("firebase", "event");
    // The level controller reports the run's start first; the tests look at what followed.
    if (!events.empty() && events.front().rfind("Started_LV_", 0) == 0) events.erase(events.begin());
    return events;
}

GameObject& RunScene::Box(const std::string& tag, const std::string& name, Vector3 position, Vector3 size,
                          bool trigger) {
    GameObject* box = Place(name.c_str(), position);
    box->tag = tag;
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->size = size;
    collider->isTrigger = trigger;
    return *box;
}

// The callback goes to the rider wherever the zone stands, so a zone hundreds of units away can be
// entered without riding there.
void RunScene::Enter(GameObject& zone) {
    engine::CallbackDispatch::TriggerEnter(*rider->gameObject(), ColliderOf(zone));
}

void RunScene::Stay(GameObject& zone) { engine::CallbackDispatch::TriggerStay(*rider->gameObject(), ColliderOf(zone)); }

void RunScene::Leave(GameObject& zone) {
    engine::CallbackDispatch::TriggerExit(*rider->gameObject(), ColliderOf(zone));
}

Vector3 RunScene::RiderPosition() const { return rider->transform()->position(); }

}  // namespace crash_test

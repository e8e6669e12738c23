/*
 * Reads the rig document into a FighterRig and offers the lookups and angle test that the builders
 * and the pose check rely on. FromJson first repairs refused numbers in a copy of the document,
 * then reads the bones, and only then the parts that refer to bones by name. Broken structure,
 * such as a missing required field or an unknown parent, throws instead of being repaired.
 * DefaultFighterRig keeps the one parsed rig for the life of the process.
 */
#include "content/fighter/fighter_rig.h"

#include <stdexcept>

#include "content/assets/asset_loader.h"
#include "engine/json/tunable_checks.h"

namespace rb {

namespace {

using nlohmann::json;

// Throws when the array has fewer than two elements; further ones are ignored.
Vec2 ToVec2(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// The key naming the parent varies: weapon holders hang on a "parent" bone, hand points on a
// "body". A missing rotation counts as 0.
FighterAttachmentDef AttachmentFromJson(const json& j, const char* parentKey) {
    return {j.at("name").get<std::string>(), j.at(parentKey).get<std::string>(), ToVec2(j.at("position")),
            j.value("rotation", 0.0f)};
}

// Positions and angles may be anything finite; what is a size, a mass or a rate must be positive.
const std::vector<TunableCheck>& RigChecks() {
    // Default-made definitions supply many of the fallbacks below, so a default changed in the
    // header is followed here too.
    static const FighterBoneDef bone;
    static const FighterRagdollDef ragdoll;
    static const FighterBodyDef body;
    const NumberRule any = NumberRule::Finite();
    const NumberRule positive = NumberRule::Above(0);
    const NumberRule nonNegative = NumberRule::AtLeast(0);
    static const std::vector<TunableCheck> checks = {
        {"/bones/*/position/*", any, 0},
        {"/bones/*/rotation", any, 0},
        {"/bones/*/length", nonNegative, 0},
        {"/bones/*/width", positive, bone.width},
        {"/bones/*/natural/*", any, 0},
        {"/weaponHolders/*/position/*", any, 0},
        {"/weaponHolders/*/rotation", any, 0},
        {"/armIk/*/position/*", any, 0},
        {"/armIk/*/bend", any, 1},
        {"/ragdoll/gravityScale", any, ragdoll.gravityScale},
        {"/ragdoll/linearDamping", nonNegative, ragdoll.linearDamping},
        {"/ragdoll/angularDamping", nonNegative, ragdoll.angularDamping},
        {"/ragdoll/inertiaScale", positive, ragdoll.inertiaScale},
        {"/ragdoll/forceVector/*", any, 0},
        {"/ragdoll/moveDelay", positive, ragdoll.moveDelay},
        {"/ragdoll/bodies/*/mass", positive, body.mass},
        {"/ragdoll/bodies/*/collider/radius", positive, body.collider.radius},
        {"/ragdoll/bodies/*/collider/center/*", any, 0},
        {"/ragdoll/bodies/*/limits/*", any, 0},
        {"/ragdoll/bodies/*/muscle/force", nonNegative, body.muscleForce},
        {"/ragdoll/bodies/*/muscle/angleOffset", any, body.angleOffset},
        {"/ragdoll/handPoints/*/position/*", any, 0},
        {"/ragdoll/handPoints/*/rotation", any, 0},
    };
    return checks;
}

// The five colours are required; only "torn" may be left out.
FighterLookDef LookFromJson(const json& j) {
    return {ParseHexColor(j.at("skin")),    ParseHexColor(j.at("shirt")), ParseHexColor(j.at("pants")),
            ParseHexColor(j.at("outline")), ParseHexColor(j.at("eyes")),  j.value("torn", false)};
}

}  // namespace

Color ParseHexColor(const std::string& hex) {
    // The length is tested first, so the first character is read only from a string that has one.
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') throw std::runtime_error("bad colour " + hex);
    // Reads two hex digits starting at the given index; index 0 is the '#'. "#ff8000" gives 255,
    // 128, 0 with alpha 255, and "#ff800080" gives the same colour with alpha 128.
    auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return Color::Rgb(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 255);
}

// Rotations that differ by full turns must compare alike, so the angle is first moved to within
// half a turn of the range's middle. For the range (-150, 10) the middle is -70: a rotation of 350
// becomes -10 and lies inside, giving 0, while 200 becomes -160 and gives 10.
float AngleOutside(Vec2 range, float localRotation) {
    float middle = (range.x + range.y) * 0.5f;
    float angle = middle + Mathf::DeltaAngle(middle, localRotation);
    return angle < range.x ? range.x - angle : (angle > range.y ? angle - range.y : 0.0f);
}

// The first bone of that name wins. The pointer leads into the vector, so it is no longer valid
// once bones are added or the rig is moved or destroyed.
const FighterBoneDef* FighterRig::FindBone(const std::string& name) const {
    for (const FighterBoneDef& bone : bones)
        if (bone.name == name) return &bone;
    return nullptr;
}

// Looks up by the name of the bone the body sits on; null means the bone has no ragdoll body.
const FighterBodyDef* FighterRig::FindBody(const std::string& bone) const {
    for (const FighterBodyDef& body : ragdoll.bodies)
        if (body.bone == bone) return &body;
    return nullptr;
}

FighterRig FighterRig::FromJson(const json& document, std::string_view file) {
    // The checks overwrite refused numbers in place, so they work on a copy and the caller's
    // document stays as it was.
    json j = document;
    ApplyTunableChecks(j, file, RigChecks());
    FighterRig rig;
    for (const json& b : j.at("bones")) {
        FighterBoneDef bone{b.at("name"),
                            b.value("parent", std::string()),
                            ToVec2(b.at("position")),
                            b.at("rotation").get<float>(),
                            b.at("length").get<float>(),
                            b.value("paint", std::string("skin")),
                            b.value("width", 0.1f)};
        if (b.contains("natural")) bone.natural = ToVec2(b["natural"]);
        // The new bone is not in the list yet, so this accepts only parents read earlier and also
        // rejects a bone that names itself. BuildAnimatedSkeleton and the walk in FighterHipHeight
        // depend on it: parents exist before their children, and no chain runs in a circle.
        if (!bone.parent.empty() && !rig.FindBone(bone.parent))
            throw std::runtime_error("rig: bone \"" + bone.name + "\" comes before its parent \"" +
                                     bone.parent + "\"");
        rig.bones.push_back(std::move(bone));
    }
    for (const json& h : j.at("weaponHolders")) rig.weaponHolders.push_back(AttachmentFromJson(h, "parent"));
    // The bone names are not looked up here; BuildAnimatedSkeleton throws if the upper, lower or
    // parent bone is unknown.
    for (const json& ik : j.at("armIk"))
        rig.armIk.push_back({ik.at("name"), ik.at("target"), ik.at("upper"), ik.at("lower"), ik.at("parent"),
                             ToVec2(ik.at("position")), ik.value("bend", 1.0f),
                             ik.value("weightParameter", std::string())});

    const json& r = j.at("ragdoll");
    FighterRagdollDef& ragdoll = rig.ragdoll;
    ragdoll.gravityScale = r.value("gravityScale", 1.0f);
    ragdoll.linearDamping = r.value("linearDamping", 0.0f);
    ragdoll.angularDamping = r.value("angularDamping", 0.0f);
    ragdoll.inertiaScale = r.value("inertiaScale", 1.0f);
    ragdoll.forceVector = ToVec2(r.at("forceVector"));
    ragdoll.moveDelay = r.at("moveDelay").get<float>();
    for (const json& b : r.at("bodies")) {
        FighterBodyDef body;
        body.bone = b.at("bone").get<std::string>();
        // Bodies are read after the bones so that this lookup sees the full list.
        if (!rig.FindBone(body.bone))
            throw std::runtime_error("rig: body on unknown bone \"" + body.bone + "\"");
        body.mass = b.at("mass").get<float>();
        const json& c = b.at("collider");
        // Any word other than "circle" reads as a capsule.
        body.collider.shape = c.at("shape") == "circle" ? FighterColliderDef::Shape::Circle
                                                        : FighterColliderDef::Shape::Capsule;
        body.collider.radius = c.at("radius").get<float>();
        if (c.contains("center")) body.collider.center = ToVec2(c["center"]);
        // Left empty when absent, and ImplausibleJoints then skips the limit test for this joint.
        if (b.contains("limits")) body.limits = ToVec2(b["limits"]);
        body.muscleForce = b.at("muscle").at("force").get<float>();
        // The integer default makes this read an integer, so a fraction is cut off: 12.7 becomes
        // 12.
        body.angleOffset = b.at("muscle").value("angleOffset", 0);
        ragdoll.bodies.push_back(body);
    }
    for (const json& h : r.at("handPoints")) ragdoll.handPoints.push_back(AttachmentFromJson(h, "body"));
    const json& limbs = r.at("limbs");
    ragdoll.rightLeg = limbs.at("rightLeg");
    ragdoll.leftLeg = limbs.at("leftLeg");
    ragdoll.rightArm = limbs.at("rightArm");
    ragdoll.leftArm = limbs.at("leftArm");
    ragdoll.hip = r.at("hip");
    ragdoll.head = r.at("head");

    rig.player = LookFromJson(j.at("looks").at("player"));
    rig.zombie = LookFromJson(j.at("looks").at("zombie"));
    return rig;
}

const FighterRig& DefaultFighterRig() {
    // Loaded without a check table, because FromJson applies the rig's checks itself.
    static const FighterRig rig = FighterRig::FromJson(LoadJsonAsset("fighter/rig.json"));
    return rig;
}

}  // namespace rb

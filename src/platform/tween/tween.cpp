/*
 * Checks the named arguments of a tween, turns them into a TweenState and hands that to the
 * TweenRunner on the target object. Start is the common path: ArgReader fills the state or logs
 * the first fault, and only then is a runner looked up, or added if the object has none. Stop and
 * Count go to the same runner and treat a missing one as no tweens. The position pair at the end
 * lets moves use one coordinate system for canvas elements and for other objects.
 */
#include "platform/tween/tween.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/canvas_rect.h"
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <set>

namespace wt {
namespace {

// Every kind takes its own vector key (see VectorKey) and the axes and timing keys;
// a punch has no speed and no curve.
std::set<std::string> Keys(const char* own, bool eased) {
    std::set<std::string> keys{own,          "x",          "y",
                               "z",          "time",       "delay",
                               "looptype",   "oncomplete", "oncompletetarget",
                               "ignoretimescale"};
    if (eased) keys.insert({"speed", "easetype"});
    return keys;
}

// The sets are built on the first call and shared from then on. A punch given "speed" or
// "easetype" is refused here, because its set lacks both.
const std::set<std::string>& AllowedKeys(TweenKind kind) {
    static const std::set<std::string> move = Keys("position", true);
    static const std::set<std::string> scale = Keys("scale", true);
    static const std::set<std::string> rotate = Keys("rotation", true);
    static const std::set<std::string> punch = Keys("amount", false);
    switch (kind) {
        case TweenKind::Move:
            return move;
        case TweenKind::Scale:
            return scale;
        case TweenKind::Rotate:
            return rotate;
        case TweenKind::PunchScale:
            return punch;
    }
    // Reached just for a value outside the enumeration.
    return move;
}

// The name must match the one AllowedKeys passes to Keys for the same kind; otherwise Read would
// refuse the key it looks for.
const char* VectorKey(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "position";
        case TweenKind::Scale:
            return "scale";
        case TweenKind::Rotate:
            return "rotation";
        case TweenKind::PunchScale:
            return "amount";
    }
    return "";
}

// Reads the arguments into a tween, or says what is wrong with them.
class ArgReader {
public:
    // The object is held by reference, so a reader must not outlive it; Start uses a temporary.
    ArgReader(TweenKind kind, const GameObject& go) : kind_(kind), go_(go) {}

    // Stops at the first fault and returns false, leaving out partly filled, so the caller must
    // then drop it. Unknown keys are looked for before values are read, which means a misspelt
    // name is reported ahead of a bad value.
    bool Read(const TweenArgs& args, TweenState& out) {
        out.kind = kind_;
        for (const auto& [key, value] : args.items())
            if (!AllowedKeys(kind_).contains(key)) return Fail(key, "is not an argument of this tween");
        const auto& items = args.items();
        // Gives a pointer into the caller's arguments, or null when the key was not given, in
        // which case the state keeps its default.
        auto find = [&](const char* key) -> const TweenValue* {
            auto it = items.find(key);
            return it == items.end() ? nullptr : &it->second;
        };
        // The vector is read before the single axes, so an axis overrides its part: "position" (1,
        // 2, 3) with "x" 5 gives a target of (5, 2, 3).
        if (const TweenValue* v = find(VectorKey(kind_))) {
            const Vector3* vec = std::get_if<Vector3>(v);
            if (!vec || !Finite(*vec)) return Fail(VectorKey(kind_), "must be a Vector3 of finite numbers");
            if (kind_ == TweenKind::PunchScale)
                out.amount = *vec;
            else
                for (int a = 0; a < 3; ++a) out.to[a] = (*vec)[a];
        }
        const char* axes[] = {"x", "y", "z"};
        // An axis that is not given leaves its entry in to unset, and Begin then keeps the start
        // value for it.
        for (int a = 0; a < 3; ++a)
            if (const TweenValue* v = find(axes[a])) {
                std::optional<float> n = Number(*v);
                if (!n) return Fail(axes[a], "must be a finite number");
                if (kind_ == TweenKind::PunchScale)
                    out.amount[a] = *n;
                else
                    out.to[a] = *n;
            }
        // Zero is allowed and makes a tween that ends at the next frame. A value that is not a
        // number leaves time empty and fails the same test.
        if (const TweenValue* v = find("time")) {
            out.time = Number(*v);
            if (!out.time || *out.time < 0) return Fail("time", "must be a number of seconds, 0 or more");
        }
        // Zero must be refused because Begin divides the distance by the speed.
        if (const TweenValue* v = find("speed")) {
            out.speed = Number(*v);
            if (!out.speed || *out.speed <= 0) return Fail("speed", "must be a number above 0");
        }
        if (const TweenValue* v = find("delay")) {
            std::optional<float> d = Number(*v);
            if (!d || *d < 0) return Fail("delay", "must be a number of seconds, 0 or more");
            out.delay = *d;
        }
        // Takes the enumerator itself or its name; a string that ParseEaseType does not know ends
        // in the same error as a wrong type.
        if (const TweenValue* v = find("easetype")) {
            if (const EaseType* e = std::get_if<EaseType>(v))
                out.ease = *e;
            else if (const std::string* s = std::get_if<std::string>(v); s && ParseEaseType(*s))
                out.ease = *ParseEaseType(*s);
            else
                return Fail("easetype", "must be an ease type such as \"linear\" or \"easeInOutSine\"");
        }
        if (const TweenValue* v = find("looptype")) {
            if (const LoopType* l = std::get_if<LoopType>(v))
                out.loop = *l;
            else if (const std::string* s = std::get_if<std::string>(v); s && ParseLoopType(*s))
                out.loop = *ParseLoopType(*s);
            else
                return Fail("looptype", "must be \"none\", \"loop\" or \"pingPong\"");
        }
        // An empty name is refused because Finish reads an empty oncomplete as having nothing to
        // send.
        if (const TweenValue* v = find("oncomplete")) {
            const std::string* s = std::get_if<std::string>(v);
            if (!s || s->empty()) return Fail("oncomplete", "must be a method name");
            out.oncomplete = *s;
        }
        // A null pointer is an error and does not fall back to the tweened object. Storing a Ref
        // lets Finish find out whether the receiver still exists when the tween ends.
        if (const TweenValue* v = find("oncompletetarget")) {
            GameObject* const* g = std::get_if<GameObject*>(v);
            if (!g || !*g) return Fail("oncompletetarget", "must be a scene object");
            out.oncompletetarget = Ref<GameObject>(*g);
        }
        if (const TweenValue* v = find("ignoretimescale")) {
            const bool* b = std::get_if<bool>(v);
            if (!b) return Fail("ignoretimescale", "must be true or false");
            out.ignoreTimeScale = *b;
        }
        return true;
    }

private:
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    // A bool or a string gives nullopt, so true does not pass for 1.
    static std::optional<float> Number(const TweenValue& v) {
        std::optional<float> n;
        if (const int* i = std::get_if<int>(&v))
            n = static_cast<float>(*i);
        else if (const float* f = std::get_if<float>(&v))
            n = *f;
        else if (const double* d = std::get_if<double>(&v))
            n = static_cast<float>(*d);
        // NaN has to be caught here: it would slip through the callers' range tests, since NaN < 0
        // is false.
        if (n && !std::isfinite(*n)) n.reset();
        return n;
    }
    // Returns false in every case so that Read can log and leave in one statement.
    bool Fail(const std::string& key, const char* why) const {
        Log::Error("tween {} on {}: argument \"{}\" {}", TweenKindName(kind_), go_.Path(), key, why);
        return false;
    }

    TweenKind kind_;
    const GameObject& go_;
};

// Null when the object has no runner; looking does not add one.
TweenRunner* RunnerOf(const GameObject& go) { return go.GetComponent<TweenRunner>(); }

}  // namespace

const char* LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::None:
            return "none";
        case LoopType::Loop:
            return "loop";
        case LoopType::PingPong:
            return "pingPong";
    }
    return "?";
}

// A new loop type must be added to this list as well as to LoopTypeName, or its name is not
// recognised.
std::optional<LoopType> ParseLoopType(std::string_view name) {
    for (LoopType l : {LoopType::None, LoopType::Loop, LoopType::PingPong})
        if (name == LoopTypeName(l)) return l;
    return std::nullopt;
}

// These names appear in the log lines that Fail writes.
const char* TweenKindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "move-to";
        case TweenKind::Scale:
            return "scale-to";
        case TweenKind::Rotate:
            return "rotate-to";
        case TweenKind::PunchScale:
            return "punch-scale";
    }
    return "?";
}

// The arguments are read before a runner is looked up, so a refused call adds no component and
// leaves running tweens alone.
bool Tween::Start(TweenKind kind, GameObject& target, const TweenArgs& args) {
    if (!target.IsAlive()) return false;
    TweenState state;
    if (!ArgReader(kind, target).Read(args, state)) return false;
    TweenRunner* runner = RunnerOf(target);
    if (!runner) {
        // Named before the first AddComponent would register it under its C++ name.
        static const bool registered = (RegisterType<TweenRunner>("TweenRunner"), true);
        (void)registered;
        runner = target.AddComponent<TweenRunner>();
    }
    // With no delay, Add begins the tween within this call, which reads its start values and stops
    // a running tween on the same channel.
    runner->Add(std::move(state));
    return true;
}

bool Tween::MoveTo(GameObject& target, const TweenArgs& args) { return Start(TweenKind::Move, target, args); }
bool Tween::ScaleTo(GameObject& target, const TweenArgs& args) { return Start(TweenKind::Scale, target, args); }
bool Tween::RotateTo(GameObject& target, const TweenArgs& args) { return Start(TweenKind::Rotate, target, args); }
bool Tween::PunchScale(GameObject& target, const TweenArgs& args) { return Start(TweenKind::PunchScale, target, args); }

void Tween::Stop(GameObject& target) {
    if (TweenRunner* r = RunnerOf(target)) r->StopAll();
}

int Tween::Count(const GameObject& target) {
    const TweenRunner* r = RunnerOf(target);
    return r ? r->Count() : 0;
}

// For a canvas element the pivot is the anchor point plus anchoredPosition, then shifted so that
// the canvas centre is the origin. On 1920x1080, an anchor point of (960, 540) and an
// anchoredPosition of (100, -50) give (100, -50). The z comes from the transform.
Vector3 Tween::WorldPosition(const GameObject& go) {
    if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
        const Vector2 pivot = AnchorPoint(*rt, ParentCanvasRect(go)) + rt->anchoredPosition - kReferenceCanvas * 0.5f;
        return {pivot.x, pivot.y, go.transform()->position().z};
    }
    return go.transform()->position();
}

// Solves the sum in WorldPosition for anchoredPosition, so the two must change together. With the
// same anchor point, (100, -50) becomes (1060, 490) on the canvas and (100, -50) again as
// anchoredPosition.
void Tween::SetWorldPosition(GameObject& go, const Vector3& position) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) {
        const Vector2 wanted = Vector2(position.x, position.y) + kReferenceCanvas * 0.5f;
        rt->anchoredPosition = wanted - AnchorPoint(*rt, ParentCanvasRect(go));
        // Leaves before the transform is written, so position.z is ignored for canvas elements.
        return;
    }
    go.transform()->SetPosition(position);
}

}  // namespace wt

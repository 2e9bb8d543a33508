#pragma once
// The live instances of one component type, for lookups that run every frame:
// with a single candidate a scene-wide search (a type test on every component
// of every object) is not needed. A type registers in OnEnterWorld and leaves
// in OnLeaveWorld, both on the main thread: never in a constructor, which may
// run on the scene loader's thread.
#include <algorithm>
#include <vector>

namespace wt {

template <class T>
class InstanceList {
public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) { std::erase(List(), instance); }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace wt

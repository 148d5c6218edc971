#pragma once
// Assets by path ("Assets/Balls/ball_3", "Sounds/beep"). The content registers a factory per path;
// an asset is made on its first load and shared after that. Templates (objects to copy) are kept
// out of every scene: they never take part and are never found by name.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace hf {

class GameObject;

class Resources {
public:
    template <class T> static void Register(std::string path, std::function<std::shared_ptr<T>()> factory) {
        Put(std::move(path), typeid(T), [f = std::move(factory)]() -> std::any { return std::shared_ptr<T>(f()); });
    }
    // A template object: `build` creates it (with its children and components) under the given root.
    static void RegisterTemplate(std::string path, std::function<void(GameObject& root)> build);

    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        std::any* a = Get(path, typeid(T));
        return a ? std::any_cast<std::shared_ptr<T>>(*a) : nullptr;
    }
    static GameObject* LoadTemplate(std::string_view path);
    static bool Has(std::string_view path);
    static std::vector<std::string> Paths(std::string_view prefix = {});
    // Forgets what was made (not what is registered): the next load makes it again.
    static void ClearCache();

private:
    static void Put(std::string path, std::type_index type, std::function<std::any()> factory);
    static std::any* Get(std::string_view path, std::type_index type);
};

}  // namespace hf

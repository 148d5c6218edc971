#pragma once
// A component as a widget, or nullptr. The UI asks this of an object's components every frame (a
// clip fading a button and its image, a button finding the image it tints).
namespace hf {

class Component;
class GameObject;
class Widget;

Widget* AsWidget(Component* component);
// The first widget on the object that is not being destroyed, as GetComponent<Widget> finds it.
Widget* FirstWidget(const GameObject& object);

}  // namespace hf

#pragma once
// A component as a widget. The UI asks this of an object's components every frame (a clip fading
// a button and its image, a button finding the image it tints), so the UI's own widget classes are
// told apart by their type's name, with no walk of the class tree, and a behaviour (never a
// widget) is passed over at once. Any other class falls back to a cast.
namespace hf {

class Component;
class GameObject;
class Widget;

Widget* AsWidget(Component* component);
// The first widget on the object that is not being destroyed, as GetComponent<Widget> finds it.
Widget* FirstWidget(const GameObject& object);

}  // namespace hf

/*
 * Hands the command line to Application::Main and returns its exit code.
 */
#include "platform/app/Application.h"

int main(int argc, char** argv) { return hf::Application::Main(argc, argv); }

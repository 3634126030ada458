#include "engine/render/Application.h"

int main(int argc, char** argv) {
    return engine::Application("Aislewise").Main(argc, argv);
}

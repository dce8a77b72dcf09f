#include <QtGlobal>
// Keeps the built-in resources linked into every program.
void vqInitBuiltinResources() { Q_INIT_RESOURCE(vq_builtin); }

// The framework's exported entry point, which nothing calls. It sits alone in this file so that
// a program linking the library statically, with a main of its own, never pulls it in; a program
// linking the shared library keeps its own main, which the dynamic linker finds first.
int main() { return 0; }

/*
 * Keeps one fixed array of 32 4x4 matrices per mode in static storage, and applies each edit to
 * the top entry of the stack that matrixMode last selected. Load, multiply, rotate, scale,
 * translate and ortho all reach that entry through getMatrix4, so the mode must be set before
 * them. get and getCombinedMatrix instead index a stack by the mode they are given. 3x3 matrices
 * enter and leave through toTransform4 and toTransform3, which place the nine values at fixed 4x4
 * positions.
 */
#include "engine/math/TarvMatrixStack.h"
#include <cmath>

namespace velmar {

// Both stacks come from the constexpr ModeStack constructor, and the mode starts at MODELVIEW, so
// edits made before any matrixMode call go to the model-view stack.
MatrixStack::ModeStack MatrixStack::m_Stacks[2];
MatrixStack::Mode MatrixStack::m_CurrentMode = MatrixStack::MODELVIEW;

namespace {

// 3x3 element i is 4x4 element TO_4X4[i].
const int TO_4X4[9] = {0, 1, 2, 4, 5, 6, 12, 13, 15};

// Mode is an int32_t enum that can hold other values, so this check guards each caller-supplied
// index into m_Stacks.
bool isMode(MatrixStack::Mode mode) { return mode == MatrixStack::MODELVIEW || mode == MatrixStack::PROJECTION; }

}  // namespace

void MatrixStack::matrixMode(Mode mode) {
    if (isMode(mode)) m_CurrentMode = mode;
}

bool MatrixStack::pushMatrix() {
    ModeStack& stack = getActiveStack();
    // Slot 31 is the last of the 32: at depth 30 the top is copied into slot 31 and the depth
    // becomes 31, and the next push is refused.
    if (stack.depth > 30) return false;
    stack.matrices[stack.depth + 1] = stack.matrices[stack.depth];
    ++stack.depth;
    return true;
}

bool MatrixStack::popMatrix() {
    ModeStack& stack = getActiveStack();
    if (stack.depth == 0) return false;
    --stack.depth;
    return true;
}

void MatrixStack::loadIdentity() { getMatrix4()->setToIdentity(); }

void MatrixStack::loadMatrix(const Transform4& matrix) { *getMatrix4() = matrix; }

void MatrixStack::loadMatrix(const Transform3& matrix) { toTransform4(matrix, getMatrix4()); }

void MatrixStack::multMatrix(const Transform3& matrix) {
    Transform4 converted;
    toTransform4(matrix, &converted);
    multMatrix(converted);
}

void MatrixStack::rotate(float degrees, float x, float y, float z) {
    Transform4 rotation;
    rotation.setToRotateMartix(degrees, x, y, z);
    multMatrix(rotation);
}

void MatrixStack::rotate(float degrees) { rotate(degrees, 0.0f, 0.0f, 1.0f); }

void MatrixStack::scale(float x, float y, float z) {
    Transform4 scaling;
    scaling.setToScaleMartix(x, y, z);
    multMatrix(scaling);
}

void MatrixStack::scale(float x, float y) { scale(x, y, 1.0f); }

void MatrixStack::translate(float x, float y, float z) {
    Transform4 translation;
    translation.setToTranslationMartix(x, y, z);
    multMatrix(translation);
}

void MatrixStack::translate(float x, float y) { translate(x, y, 0.0f); }

void MatrixStack::ortho(float left, float right, float bottom, float top) {
    Transform4* matrix = getMatrix4();
    matrix->setToIdentity();
    // Example: left 0 and right 640 give m[0] = 2/640 and m[12] = -1, so x 0 maps to -1 and x 640
    // to 1; bottom and top work the same way through m[5] and m[13].
    matrix->m[0] = 2.0f / (right - left);
    matrix->m[5] = 2.0f / (top - bottom);
    matrix->m[10] = -1.0f;
    matrix->m[12] = -(left + right) / (right - left);
    matrix->m[13] = -(bottom + top) / (top - bottom);
}

void MatrixStack::get(Mode mode, Transform4* out) {
    if (out == nullptr || !isMode(mode)) return;
    const ModeStack& stack = m_Stacks[mode];
    *out = stack.matrices[stack.depth];
}

void MatrixStack::get(Mode mode, Transform3* out) {
    if (out == nullptr || !isMode(mode)) return;
    Transform4 top;
    get(mode, &top);
    toTransform3(top, out);
}

void MatrixStack::getCombinedMatrix(Transform4* out) {
    if (out == nullptr) return;
    Transform4 modelView, projection;
    get(MODELVIEW, &modelView);
    get(PROJECTION, &projection);
    *out = modelView * projection;
}

void MatrixStack::getCombinedMatrix(Transform3* out) {
    if (out == nullptr) return;
    Transform4 combined;
    getCombinedMatrix(&combined);
    toTransform3(combined, out);
}

void MatrixStack::buildProjectionMatrix(Transform4* out, float aspect, float fovy, float zNear, float zFar) {
    if (out == nullptr) return;
    // f is the cotangent of half the field of view: fovy pi/2 gives tan(pi/4) = 1, so f = 1, and
    // with aspect 2, m[0] = 0.5.
    const float f = 1.0f / std::tan(fovy * 0.5f);
    *out = Transform4::zero;
    // Every element not set here stays at its zero start, m[15] included, and m[11] = -1 puts -z
    // into the weight.
    out->m[0] = f / aspect;
    out->m[5] = f;
    out->m[10] = (zNear + zFar) / (zNear - zFar);
    out->m[11] = -1.0f;
    out->m[14] = 2.0f * zFar * zNear / (zNear - zFar);
}

void MatrixStack::toTransform4(const Transform3& in, Transform4* out) {
    if (out == nullptr) return;
    // Starting from the identity keeps elements 3, 7, 8, 9, 10, 11 and 14, which no 3x3 element
    // maps to, at identity values; this is the layout Transform3::getArray16 writes.
    out->setToIdentity();
    for (int i = 0; i < 9; ++i) out->m[TO_4X4[i]] = in.m[i];
}

void MatrixStack::toTransform3(const Transform4& in, Transform3* out) {
    if (out == nullptr) return;
    // Only the nine mapped elements are read; all others are dropped.
    for (int i = 0; i < 9; ++i) out->m[i] = in.m[TO_4X4[i]];
}

}  // namespace velmar

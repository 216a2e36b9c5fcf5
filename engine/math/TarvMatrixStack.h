// The process-wide model-view and projection matrix stacks of the fixed-function pipeline, and a
// current mode that selects the stack that load, multiply, push, pop and ortho act on. Each stack
// holds 32 matrices and starts at depth 0 with identity everywhere; nothing resets them. Main
// thread only.
#pragma once
#include "engine/math/Transform3.h"
#include "engine/math/Transform4.h"
#include <cstdint>

namespace velmar {

class MatrixStack {
public:
    enum Mode : int32_t { MODELVIEW = 0, PROJECTION = 1 };

    struct ModeStack {
        Transform4 matrices[32];
        uint32_t depth;  // index of the top
        // Identity everywhere at depth 0; a constant, so the stacks are ready before any code runs,
        // static initialisers of the game included.
        constexpr ModeStack() : matrices(), depth(0) {}
    };

    MatrixStack() = delete;

    static void matrixMode(Mode mode);  // a value other than the two modes keeps the current one
    static ModeStack& getActiveStack() { return m_Stacks[m_CurrentMode]; }
    // The top of the current stack, changeable in place.
    static Transform4* getMatrix4() {
        ModeStack& stack = getActiveStack();
        return &stack.matrices[stack.depth];
    }
    // Copies the top one entry up; false, nothing changed, when the stack is full (top 31).
    static bool pushMatrix();
    // Drops the top; false at depth 0. The entry above keeps its content until a push.
    static bool popMatrix();
    static void loadIdentity();
    static void loadMatrix(const Transform4& matrix);
    static void loadMatrix(const Transform3& matrix);
    // The matrix acts on a point before the old top does: top = matrix * top.
    static void multMatrix(const Transform4& matrix) {
        Transform4* top = getMatrix4();
        *top = matrix * *top;
    }
    static void multMatrix(const Transform3& matrix);
    // Multiplies the rotation by the angle in degrees about the axis (not normalised).
    static void rotate(float degrees, float x, float y, float z);
    static void rotate(float degrees);  // about z
    static void scale(float x, float y, float z);
    static void scale(float x, float y);
    static void translate(float x, float y, float z);
    static void translate(float x, float y);
    // Replaces the top with the 2-D orthographic projection (near -1, far 1).
    static void ortho(float left, float right, float bottom, float top);
    // The top of the given stack, whatever the current mode; nothing for a null target or a
    // mode that is neither stack.
    static void get(Mode mode, Transform4* out);
    static void get(Mode mode, Transform3* out);
    // The model-view top then the projection top (model-view acts first); null: nothing.
    static void getCombinedMatrix(Transform4* out);
    static void getCombinedMatrix(Transform3* out);
    // A perspective matrix from the field of view in radians; the stacks are not touched; null
    // out: nothing.
    static void buildProjectionMatrix(Transform4* out, float aspect, float fovy, float zNear, float zFar);
    // 3x3 elements 0..8 and 4x4 elements 0, 1, 2, 4, 5, 6, 12, 13, 15 map to each other;
    // toTransform4 starts from the identity. Null target: nothing.
    static void toTransform4(const Transform3& in, Transform4* out);
    static void toTransform3(const Transform4& in, Transform3* out);
    static void TEST_uploadMatrixToOpenGL() {}  // no graphics here: do nothing
    static void TEST_compareToOpenGL() {}

private:
    static ModeStack m_Stacks[2];
    static Mode m_CurrentMode;
};

}  // namespace velmar

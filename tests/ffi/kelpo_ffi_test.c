/* tests/ffi/kelpo_ffi_test.c: a small shared library the foreign-call tests call into.
   It takes and returns every class of value, fills a struct passed by address, returns a
   struct's address, and keeps a string pointer it is given. */

#include <ctype.h>
#include <stddef.h>
#include <string.h>

/* Wraps as the machine does: the sum is taken unsigned, then read back as an int. */
int kt_add(int a, int b)
{
    return (int)((unsigned)a + (unsigned)b);
}

/* Eight longs: six travel in registers, the last two on the stack. Answers 1 when every
   one arrived as the negative number it was, which needs sign extension to 64 bits. */
int kt_all_negative(long a, long b, long c, long d, long e, long f, long g, long h)
{
    return a == -1 && b == -2 && c == -3 && d == -4 && e == -5 && f == -6 && g == -7 && h == -8;
}

char kt_next_char(char c)
{
    return (char)(c + 1);
}

int kt_is_even(int n)
{
    return n % 2 == 0;
}

double kt_scale(double x, int times)
{
    return x * times;
}

double kt_mix(int a, double b, char c, double d)
{
    return a + b + c + d;
}

const char* kt_greeting(void)
{
    return "hello from C";
}

const char* kt_nothing(void)
{
    return NULL;
}

size_t kt_length(const char* text)
{
    return strlen(text);
}

/* Changes the caller's own bytes. */
void kt_upcase(char* text)
{
    for (; *text; ++text)
        *text = (char)toupper((unsigned char)*text);
}

static int counter;

void kt_bump(void)
{
    ++counter;
}

int kt_count(void)
{
    return counter;
}

/* A struct as a C compiler lays it out: x 0, y 4, weight 8, tag 16, label 24; 32 bytes. */
struct kt_point {
    int x;
    int y;
    double weight;
    char tag;
    const char* label;
};

void kt_fill(struct kt_point* point)
{
    point->x = 3;
    point->y = -4;
    point->weight = 2.5;
    point->tag = 'q';
    point->label = "filled in C";
}

double kt_weigh(const struct kt_point* point)
{
    return point->x * point->weight + point->y + strlen(point->label);
}

struct kt_point* kt_origin(void)
{
    static struct kt_point origin = { 10, 20, 0.5, 'o', "origin" };
    return &origin;
}

struct kt_point* kt_no_point(void)
{
    return NULL;
}

/* Packed as the default struct layout is: a 0, b 1, c 5; 13 bytes. */
#pragma pack(push, 1)
struct kt_packed {
    char a;
    int b;
    double c;
};
#pragma pack(pop)

double kt_packed_total(const struct kt_packed* packed)
{
    return packed->a + packed->b + packed->c;
}

static const char* kept;

void kt_keep(const char* text)
{
    kept = text;
}

const char* kt_kept(void)
{
    return kept;
}

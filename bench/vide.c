/* vide.c: the least a dynamically linked program costs to start and end, the start-up baseline. */
int main(void)
{
    return 0;
}

// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's C# program for the colouring test: its styles are in Grades.cs.styled.
/* Программа считает средний балл ученика.
   Автор: ученик 9 класса, версия 1.0 */
using System;
using System.Collections.Generic;

namespace Grades
{
    class Program
    {
        #region Константы
        const int MaxGrade = 5;
        const char Separator = ';';
        #endregion

        /// <summary>Средний балл по списку оценок</summary>
        static double Average(List<int> grades)
        {
            int sum = 0;
            foreach (int g in grades)
            {
                sum += g;
            }
            return grades.Count > 0 ? (double)sum / grades.Count : 0.0;
        }

        static void Main(string[] args)
        {
            string name = "Иван";
            char newLine = '\n';
            char letter = 'Я';
            List<int> grades = new List<int> { 5, 4, 3, 5, 4 };
            long big = 0x7FFFFFFFL;
            float ratio = 2.5f;
            double limit = 1e-3;
            string path = @"C:\Users\Иван\оценки.txt";
            string quoted = @"Он сказал: ""Привет""";
            Console.WriteLine("Ученик: " + name + Separator + newLine + letter);
            Console.WriteLine("Средний балл: " + Average(grades)); // вывод на экран
            if (Average(grades) >= 4.5 && MaxGrade == 5)
            {
                Console.WriteLine("Отлично!\tМолодец, \"пять\"");
            }
            else
            {
                Console.WriteLine("Старайся ещё"); /* не сдавайся */
            }
            bool done = true;
            for (int i = 0; i < grades.Count; i++)
                Console.Write(grades[i] + " ");
#if DEBUG
            Console.WriteLine(path + quoted + big + ratio + limit + done);
#endif
            Console.ReadKey();
        }
    }
}
